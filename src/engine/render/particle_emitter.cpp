/*
 * Simulates a pool of particles on the CPU and turns them into sprites. Play emits the burst and
 * starts the rate; LateUpdate then emits what the rate owes before it moves the older particles,
 * and AppendSprites builds a quad for each one from the viewpoint. Particles stay in order of
 * birth, which lets a single count, newborn_, mark those at the end that have yet to be drawn.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <span>

#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Evenly over the cap within `spread` degrees of the forward axis.
Vec3 RandomDirection(Random& random, float spread) {
    // Equal steps of the cosine cover equal areas of a sphere, so drawing the cosine evenly avoids
    // crowding at the axis. A spread of 180 gives -1..1, the whole sphere; 0 gives just the axis.
    const float along = random.Range(std::cos(spread * DegreesToRadians), 1.0f);
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = random.Range(0.0f, 2 * Pi);
    return {aside * std::cos(around), aside * std::sin(around), along};
}

}  // namespace

void ParticleEmitter::Emit(const ParticleStart& start) {
    // Written as a negation so that a NaN lifetime is turned away along with zero and negative
    // ones; SpriteOf divides by it.
    if (!IsRunning() || std::ssize(particles_) >= maxParticles || !(start.lifetime > 0)) return;
    Random& random = Service<Stage>().random;
    Particle particle{start, 0, spin > 0 ? random.Range(0.0f, 360.0f) : 0, random.Range(-spin, spin), random.Value()};
    // Starts are given in world space, but a particle that follows is stored in the emitter's
    // space, so that moving the object carries it along.
    if (followsEmitter) {
        particle.position = Object().InverseTransformPoint(start.position);
        particle.velocity = Object().InverseTransformDirection(start.velocity);
    }
    particles_.push_back(particle);
    ++newborn_;
}

void ParticleEmitter::Emit(int count) {
    // Whatever exceeds the pool would be dropped anyway, so the clamp only saves the loop from a
    // huge count. A negative count emits nothing.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Emit(RandomStart());
}

ParticleStart ParticleEmitter::RandomStart() const {
    Random& random = Service<Stage>().random;
    // Varies downward only: with a variation of 0.25, a most of 4 gives values from 3 to 4.
    const auto varied = [&](float most) { return most * (1 - variation * random.Value()); };
    const Vec3 place{random.Value(), random.Value(), random.Value()};
    const Vec3 direction = RandomDirection(random, spread);
    return {.position = Object().TransformPoint((place - 0.5f) * birthBox),
            .velocity = Object().TransformDirection(direction) * varied(startSpeed),
            .size = varied(startSize),
            .lifetime = varied(startLifetime),
            .color = palette.empty() ? startColor : palette[random.Range(0, static_cast<int>(palette.size()))]};
}

void ParticleEmitter::Play() {
    if (!IsRunning()) return;
    playing_ = rate > 0;
    played_ = 0;
    Emit(burst);
}

void ParticleEmitter::OnEnable() {
    SpriteEffect::OnEnable();
    // A negative maximum would turn into an enormous size_t here.
    particles_.reserve(std::max(maxParticles, 0));
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    SpriteEffect::OnDisable();
    Stop();
    Clear();
}

void ParticleEmitter::LateUpdate(float deltaTime) {
    if (playing_) EmitAtRate(deltaTime);
    if (!particles_.empty()) Move(deltaTime);
}

void ParticleEmitter::EmitAtRate(float deltaTime) {
    // The last frame is paid only for the time left: at a rate of 100 and a duration of 1, a frame
    // of 0.1 s that begins at 0.95 s adds 5 particles, not 10.
    owed_ += rate * (looping ? deltaTime : std::min(deltaTime, duration - played_));
    played_ += deltaTime;
    playing_ = looping || played_ < duration;
    // The fraction is carried over, or low rates would emit nothing: 30 per second at 60 frames
    // per second owes 0.5 a frame and so emits one in every second frame.
    const float whole = std::floor(owed_);
    owed_ -= whole;
    Emit(RoundToInt(whole));
}

// This frame's particles stay as they were born, so that even a flash shorter than a frame is drawn once.
void ParticleEmitter::Move(float deltaTime) {
    const Vec3 down = followsEmitter ? Object().InverseTransformDirection(-UpAxis) : -UpAxis;
    // Exponential decay makes the loss independent of the frame rate: two steps of half the length
    // multiply to the same factor.
    const float kept = std::exp(-drag * deltaTime);
    // With 10 particles of which 3 are newborn, the first 7 move. Clear leaves newborn_ as it is,
    // so it can exceed the pool; the minimum keeps the subtraction from wrapping around.
    const size_t older = particles_.size() - std::min(std::exchange(newborn_, 0), particles_.size());
    for (Particle& particle : std::span(particles_).first(older)) {
        particle.velocity = (particle.velocity + down * gravity * deltaTime) * kept;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    // erase_if keeps the order, on which the newborn count relies.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

float ParticleEmitter::Opacity(float progress) const {
    // With a fadeIn of 0.2, a progress of 0.1 gives half opacity. A fade of 0 fails its
    // comparison, so it is not divided by.
    return (progress < fadeIn ? progress / fadeIn : 1) * (1 - progress < fadeOut ? (1 - progress) / fadeOut : 1);
}

Sprite ParticleEmitter::SpriteOf(const Particle& particle, const Viewpoint& viewpoint) const {
    const float progress = particle.age / particle.lifetime;
    const float radius = particle.size * Lerp(1.0f, growth, progress) / 2;
    const Color color = particle.color.WithAlpha(particle.color.a * Opacity(progress));
    const Vec3 center = followsEmitter ? Object().TransformPoint(particle.position) : particle.position;

    if (stretch > 0) {
        const Vec3 velocity = followsEmitter ? Object().TransformDirection(particle.velocity) : particle.velocity;
        const Vec3 sight = Normalized(center - viewpoint.position);
        const Vec3 across = Normalized(glm::cross(velocity, sight));
        // The first term is the direction of flight as seen from the viewpoint, one radius long.
        // The second adds half the distance travelled in `stretch` seconds: at 10 m/s and 0.1 s,
        // 0.5 m to either end.
        const Vec3 along = glm::cross(sight, across) * radius + velocity * (stretch / 2);
        // Without a direction across the view there is nothing to stretch along, so the sprite is
        // drawn as an ordinary quad below.
        if (across != Vec3(0)) return Sprite::Around(center, across * radius, along, color);
    }
    const Quat turn =
        tumbles ? Euler(Vec3(1.7f, 1, 0.4f) * particle.angle) : AngleAxis(particle.angle, viewpoint.forward);
    return Sprite::Around(center, turn * viewpoint.right * radius, turn * viewpoint.up * radius, color);
}

void ParticleEmitter::AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const {
    for (const Particle& particle : particles_) {
        sprites.emplace_back(SpriteOf(particle, viewpoint)).dispensability = particle.dispensability;
    }
}

}  // namespace engine
