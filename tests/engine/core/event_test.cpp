/*
 * Checks how long event subscriptions last and what handlers may do while the event is being
 * raised. A subscription belongs to a Tracked owner and ends with it, through Unsubscribe, or
 * through the handle that Subscribe returns.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Event, SubscriptionEndsWithItsOwnerAndReleasesWhatItCaptured) {
    Event<int> event;
    const auto sum = std::make_shared<int>(0);
    {
        const Tracked owner;
        event.Subscribe(&owner, [sum](int value) { *sum += value; });
        event.Raise(2);
    }
    // The handler's copy of the pointer has gone with the owner, before any further Raise.
    EXPECT_EQ(sum.use_count(), 1);
    event.Raise(5);
    EXPECT_EQ(*sum, 2);
}

TEST(Event, HandlersMayChangeSubscriptionsWhileItIsRaised) {
    Event<> event;
    const Tracked first, third;
    auto second = std::make_unique<Tracked>();
    std::string calls;
    event.Subscribe(&first, [&] {
        event.Unsubscribe(&first);
        // A handler added during a raise waits for the next one, so "n" is missing from the first
        // result.
        event.Subscribe(&first, [&] { calls += "n"; });
        calls += "1";
    });
    // 64 characters are too many for a string's internal buffer in the common libraries, so mark
    // lives on the heap. Reading it after its owner has gone requires that the running handler is
    // still kept alive.
    event.Subscribe(second.get(), [&, mark = std::string(64, '2')] {
        second.reset();
        event.Unsubscribe(&third);
        calls += mark[0];
    });
    event.Subscribe(&third, [&] { calls += "3"; });

    event.Raise();
    EXPECT_EQ(calls, "12");
    event.Raise();
    EXPECT_EQ(calls, "12n");
}

TEST(Event, HandlerMayDestroyTheEventAndAHandleEndsOnlyItsOwnSubscription) {
    auto event = std::make_unique<Event<>>();
    const Tracked owner;
    int calls = 0;
    event->Subscribe(&owner, [&] { calls += 10; }).Unsubscribe();
    event->Subscribe(&owner, [&] { event.reset(); });
    event->Subscribe(&owner, [&] { ++calls; });
    event->Raise();
    // The first handler, worth 10, was ended by its handle. The raise in progress still reaches
    // the third after the second has destroyed the event, which gives 1.
    EXPECT_EQ(calls, 1);
}
