/*
 * Carries callbacks from any thread to the one that calls Deliver. Senders hold the queue weakly
 * and add to it under its mutex.
 */
#include "engine/core/mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

struct Mailbox::Queue {
    struct Letter {
        Ref<const Tracked> owner;
        std::function<void()> callback;
    };

    std::vector<Letter> TakeAll() {
        // The lock covers just the swap, so callbacks run unlocked and may post again; what they
        // post waits for the next Deliver.
        const std::lock_guard lock(mutex);
        return std::exchange(letters, {});
    }

    std::mutex mutex;
    std::vector<Letter> letters;
};

Mailbox::Mailbox() : queue_(std::make_shared<Queue>()) {}

Mailbox::Sender Mailbox::SenderFor(const Tracked& owner) const {
    return [watched = std::weak_ptr(queue_), owner = Ref<const Tracked>(owner)](std::function<void()> callback) {
        if (const auto queue = watched.lock()) {
            const std::lock_guard lock(queue->mutex);
            queue->letters.push_back({owner, std::move(callback)});
        }
    };
}

void Mailbox::Deliver() {
    for (const auto& letter : queue_->TakeAll()) {
        // Checked right before the call, because an earlier callback in the same batch may have
        // destroyed this owner.
        if (letter.owner) letter.callback();
    }
}

}  // namespace engine
