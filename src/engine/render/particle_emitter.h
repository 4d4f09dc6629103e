#pragma once

#include <vector>

#include "engine/render/sprite_effect.h"

namespace engine {

// How one particle begins, in world space.
struct ParticleStart {
    Vec3 position{0};
    Vec3 velocity{0};
    float size = 1;      // m
    float lifetime = 1;  // s
    Color color;
};

// Sends out sprites along its object's forward axis. They come from a pool of `maxParticles`; while that is full,
// a new one is dropped. Disabling the emitter removes them.
class ParticleEmitter : public SpriteEffect {
public:
    struct Particle : ParticleStart {
        float age = 0;    // s
        float angle = 0;  // degrees
        float spin = 0;   // degrees per second
        float dispensability = 0;
    };

    int maxParticles = 200;

    // Birth
    float startLifetime = 1;  // s
    float startSize = 1;      // m
    float startSpeed = 0;     // m/s
    Color startColor;
    std::vector<Color> palette;  // when given, each particle takes one of these instead
    float variation = 0;         // the share, 0..1, by which lifetime, size and speed may fall short
    float spread = 0;            // degrees off the forward axis; 180 is every way
    Vec3 birthBox{0};            // m, around the object

    // Life
    bool followsEmitter = false;  // moves with the object, as a flame does, instead of staying behind in the world
    float gravity = 0;            // m/s² downward; negative rises
    float drag = 0;               // per second
    float growth = 1;             // the size at the end, as a multiple of the size at birth
    float fadeIn = 0;             // the share of its life in which it appears
    float fadeOut = 1;            // the share of its life in which it vanishes
    float spin = 0;               // degrees per second, at most, either way
    bool tumbles = false;         // turns over in space, as paper does, instead of facing the camera
    float stretch = 0;            // s: drawn as long as it travels in this time, with the picture's top leading

    // Play
    int burst = 0;       // particles at once
    float rate = 0;      // particles per second after that
    float duration = 0;  // s for which the rate holds
    bool looping = false;
    bool playOnEnable = false;

    // An emitter that is not running emits nothing.
    void Emit(const ParticleStart& start);
    void Emit(int count);

    void Play();
    // The particles under way live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    // Emitting, or with particles still alive.
    bool IsPlaying() const { return playing_ || !particles_.empty(); }
    // Oldest first. While they follow the emitter, their positions and velocities are in its own space.
    const std::vector<Particle>& Particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;
    void AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const override;

private:
    ParticleStart RandomStart() const;
    void Move(float deltaTime);
    void EmitAtRate(float deltaTime);
    float Opacity(float progress) const;
    Sprite SpriteOf(const Particle& particle, const Viewpoint& viewpoint) const;

    std::vector<Particle> particles_;
    size_t newborn_ = 0;  // the last so many have not been drawn yet
    bool playing_ = false;
    float played_ = 0;  // s
    float owed_ = 0;    // the fraction of a particle that the rate has yet to emit
};

}  // namespace engine
