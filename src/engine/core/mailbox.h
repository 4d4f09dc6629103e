#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime.h"

namespace engine {

// Callbacks waiting for the main thread's next frame.
class Mailbox {
public:
    // Posts from any thread. A callback is dropped when its owner, or the whole game, has gone by then.
    using Sender = std::function<void(std::function<void()>)>;

    Mailbox();

    Sender SenderFor(const Tracked& owner) const;
    void Deliver();

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
};

}  // namespace engine
