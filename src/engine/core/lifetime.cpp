/*
 * Ends an owner's references and subscriptions through flags that it shares with their holders.
 */
#include "engine/core/lifetime.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace engine {

void Tracked::Expire() {
    *alive_ = false;
    // Taking the list out first leaves the member empty before any handler is destroyed with its
    // slot.
    for (const auto& subscription : std::exchange(subscriptions_, {})) subscription->ended = true;
}

void Tracked::Keep(std::shared_ptr<Subscription> subscription) const {
    std::erase_if(subscriptions_, [](const auto& kept) { return kept->ended; });
    // An expired owner keeps nothing, so the new slot dies once Subscribe returns.
    if (IsAlive()) subscriptions_.push_back(std::move(subscription));
}

void FailOnEmptyRef() {
    LogError("An empty reference was followed");
    std::abort();
}

}  // namespace engine
