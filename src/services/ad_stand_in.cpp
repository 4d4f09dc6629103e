#include "services/ad_stand_in.h"

#include <cmath>
#include <thread>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

using namespace engine;

// Runs the stand-in's waits and cards. It lives beside the persistent managers, so that a card stays up over a change
// of scene, as a real network's would.
class AdStandIn::Runner final : public Component {
public:
    explicit Runner(const AdStandIn& network) : network_(network) {}

    void Schedule(float seconds, std::function<void()> answer) { StartTask(AnswerAfter(seconds, std::move(answer))); }

    void PutUp(PlaceholderCard card, AdFormat format, CardEvents events, std::shared_ptr<const void> keepAlive) {
        showing_ = StartTask(RunCard(card, format, std::move(events), std::move(keepAlive)));
    }

    bool IsShowing() const { return static_cast<bool>(showing_); }

private:
    Task<> AnswerAfter(float seconds, std::function<void()> answer) {
        co_await UnscaledSeconds(seconds);
        network_.Answer(answer);
    }

    // `keepAlive` only has to last as long as the task.
    Task<> RunCard(PlaceholderCard card, AdFormat format, CardEvents events,
                   [[maybe_unused]] std::shared_ptr<const void> keepAlive) {
        co_await NextFrame();
        const auto closed = std::make_shared<bool>(false);
        card.close.Clicked.Subscribe(&card.root, [closed] { *closed = true; });
        card.content.Clicked.Subscribe(&card.root, [this, clicked = events.clicked] { network_.Answer(clicked); });
        card.waiting.SetActive(format == AdFormat::Rewarded);
        card.earned.SetActive(false);
        card.root.SetActive(true);
        network_.Answer(events.opened);

        if (format == AdFormat::Rewarded) {
            for (float left = network_.rewardTime; left > 0 && !*closed; left -= Time().UnscaledDelta()) {
                card.secondsLeft.text = std::to_string(static_cast<int>(std::ceil(left)));
                co_await NextFrame();
            }
            if (!*closed) {
                card.waiting.SetActive(false);
                card.earned.SetActive(true);
                network_.Answer(events.rewarded);
            }
        }
        Wait closing = Until([closed] { return *closed; });
        co_await std::move(closing);
        card.root.Destroy();
        network_.Answer(events.closed);
    }

    const AdStandIn& network_;
    TaskHandle showing_;
};

AdStandIn::AdStandIn(World& world, std::string network, PlaceholderCardTemplate card)
    : world_(world), network_(std::move(network)), card_(std::move(card)) {}

AdStandIn::~AdStandIn() = default;

bool AdStandIn::IsShowing() const {
    return runner_ && runner_->IsShowing();
}

void AdStandIn::Later(float seconds, std::function<void()> answer) {
    TheRunner().Schedule(seconds, std::move(answer));
}

void AdStandIn::PutUpCard(AdFormat format, CardEvents events, std::shared_ptr<const void> keepAlive) {
    Runner& runner = TheRunner();
    runner.PutUp(card_(runner.Object(), network_, format), format, std::move(events), std::move(keepAlive));
}

AdStandIn::Runner& AdStandIn::TheRunner() {
    if (!runner_) runner_ = world_.PersistentRoot().AddChild(network_ + " stand-in").Add<Runner>(*this);
    return *runner_;
}

// The other thread is joined at once: the stand-in's own events are not meant to be raised from two threads at a time,
// and what a callback must not do there, touch the game, it would still do.
void AdStandIn::Answer(const std::function<void()>& answer) const {
    if (!answer) return;
    if (otherThread_) {
        std::thread(answer).join();
    } else {
        answer();
    }
}
