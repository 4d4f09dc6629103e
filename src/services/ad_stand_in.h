#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class World;
}  // namespace engine

enum class AdFormat { Rewarded, Interstitial };

// The card that a stand-in network shows where an advertisement would play. The game draws it from its theme, built
// inactive under `parent`; the stand-in fills it in, puts it up and takes it down.
struct PlaceholderCard {
    engine::SceneObject& root;
    engine::Button& content;       // a tap on it counts as a click on the advertisement
    engine::SceneObject& waiting;  // shown until a rewarded card pays
    engine::Label& secondsLeft;    // within `waiting`
    engine::SceneObject& earned;   // shown once it has paid
    engine::Button& close;
};

using PlaceholderCardTemplate =
    std::function<PlaceholderCard(engine::SceneObject& parent, std::string_view network, AdFormat format)>;

// What both stand-in advertising networks share. Nothing leaves the device: every request is filled after a short
// wait with a placeholder card. A rewarded card pays after `rewardTime` and can be closed early without pay; an
// interstitial can be closed at once. Every answer comes after the call has returned, never inside it. Call it from
// the main thread.
class AdStandIn {
public:
    // For tests.
    struct Faults {
        bool noFill = false;     // every load fails
        bool showFails = false;  // every show fails
    };

    Faults faults;
    float loadTime = 1;    // s of unscaled time from a request to its answer
    float rewardTime = 5;  // s that a rewarded card stays up before it pays

    AdStandIn(engine::World& world, std::string network, PlaceholderCardTemplate card);
    ~AdStandIn();
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;

    const std::string& Network() const { return network_; }
    bool IsShowing() const;

    // What a card reports while it is up.
    struct CardEvents {
        std::function<void()> opened;
        std::function<void()> clicked;
        std::function<void()> rewarded;  // rewarded cards only
        std::function<void()> closed;
    };

    // Calls `answer` after `seconds`. The card's events and the answers come on the main thread, unless
    // AnswerFromAnotherThread is on.
    void Later(float seconds, std::function<void()> answer);
    // Puts up a card in the next frame. `keepAlive` is held until the card is down, so that an advertisement released
    // while it shows is still there for the card's last events.
    void PutUpCard(AdFormat format, CardEvents events, std::shared_ptr<const void> keepAlive);

protected:
    void AnswerFromAnotherThread(bool on) { otherThread_ = on; }

private:
    class Runner;

    Runner& TheRunner();
    void Answer(const std::function<void()>& answer) const;

    engine::World& world_;
    std::string network_;
    PlaceholderCardTemplate card_;
    engine::Ref<Runner> runner_;
    bool otherThread_ = false;
};
