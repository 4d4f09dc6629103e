// The garage and the race, round after round, as a player spends an evening.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/race_driver.h"

namespace {

// CI takes a short run; HOLESHOT_ROUNDS asks for a long one.
int RoundCount() {
    const char* asked = std::getenv("HOLESHOT_ROUNDS");
    return asked ? std::atoi(asked) : 6;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps the count itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace

TEST(Rounds, GarageAndRaceOverAndOverLeaveTheHeapAsTheyFoundIt) {
    TestGame game;
    game.OpenGarage();
    std::vector<size_t> heap;
    for (int round = 0; round < RoundCount(); ++round) {
        game.Tap("RaceButton");
        ASSERT_TRUE(game.ReachScene(scene_names::Race)) << "round " << round;
        ASSERT_NE(DriveRace(game), ResultCode::Undecided) << "round " << round;
        game.Tap("GarageButton");
        ASSERT_TRUE(game.ReachScene(scene_names::Garage)) << "round " << round;
        while (game.IsShown("LevelReward/Claim")) game.Tap("LevelReward/Claim");
        // What the test itself keeps of each round.
        game.log.Clear();
        game.Network().ClearRequests();
        heap.push_back(HeapBytes());
        if (std::getenv("HOLESHOT_ROUNDS")) std::printf("round %d: %zu bytes\n", round, heap.back());
    }
    // The first rounds fill the caches of models, pictures and sounds; after them a round costs nothing lasting.
    const size_t settled = heap[heap.size() / 2];
    constexpr size_t Slack = 64 << 10;  // bytes; a round leaves a few hundred
    EXPECT_LE(heap.back(), settled + Slack) << "from " << settled << " to " << heap.back() << " bytes";
}
