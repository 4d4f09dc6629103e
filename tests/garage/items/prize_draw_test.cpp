/*
 * Checks how prizes are drawn from a container, a certificate and the board. Container draws use a
 * seeded random source, so Odds measures them as repeatable frequencies; the other two take a
 * share from 0 to 1, so their results are compared exactly. A prize is written as item, chance,
 * quantity and stock, and in most tests its quantity tells it apart in the results.
 */
#include "garage/items/prize_draw.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"

namespace {

class PrizeDraw : public testing::Test {
protected:
    PrizeDraw() { expBooster.SubType = "booster_freexp"; }

    // How often each prize, told by its quantity, comes out of an opening; under 0, the cards of an average opening.
    std::map<int, double> Odds(std::vector<Prize> prizes, bool tankContainer = false) {
        constexpr int Openings = 20'000;
        ContainerSO container;
        container.prizes = std::move(prizes);
        container.TankContainer = tankContainer;
        std::map<int, double> odds;
        for (int opening = 0; opening < Openings; ++opening) {
            for (const Prize& prize : DrawFromContainer(container, random)) {
                // Key 0 holds the sum, so the prizes themselves need quantities above 0.
                odds[prize.quantity] += 1.0 / Openings;
                odds[0] += 1.0 / Openings;
            }
        }
        return odds;
    }

    engine::Random random{7};
    CurrencySO currency;
    BoosterSO booster, expBooster;
    CarSO car, otherCar;
};

TEST_F(PrizeDraw, AFullGroupGivesOnePrizeByWeight) {
    auto odds = Odds({{&currency, 10, 1}, {&currency, 60, 2}, {&currency, 30, 3}});
    EXPECT_NEAR(odds[0], 1, 1e-6);
    EXPECT_NEAR(odds[1], 0.1, 0.015);
    EXPECT_NEAR(odds[2], 0.6, 0.015);
}

TEST_F(PrizeDraw, GroupsDropApartAndAnEmptyAttemptIsRepeated) {
    auto odds = Odds({{&booster, 30, 1}, {&expBooster, 50, 2}});
    // Nothing drops in 0.7 * 0.5 = 0.35 of the attempts, and those are repeated, which divides
    // both chances by 0.65. The results add up to more than 1 because one opening can give both.
    EXPECT_NEAR(odds[1], 0.3 / 0.65, 0.015);
    EXPECT_NEAR(odds[2], 0.5 / 0.65, 0.015);
}

TEST_F(PrizeDraw, CarsShareAGroupAndSoDoesAllOfATankContainer) {
    otherCar.SubType = "truck";
    // Two separate groups would average 0.8 / 0.64 = 1.25 cards here.
    EXPECT_NEAR(Odds({{&car, 40, 1}, {&otherCar, 40, 2}})[0], 1, 1e-6);
    EXPECT_NEAR(Odds({{&car, 20, 1}, {&currency, 20, 2}, {&booster, 20, 3}}, true)[0], 1, 1e-6);
}

TEST_F(PrizeDraw, AContainerThatCannotDropGivesUp) {
    ContainerSO container;
    EXPECT_TRUE(DrawFromContainer(container, random).empty());
    // With a chance of 0, repeating empty attempts without a limit would never end.
    container.prizes = {{&currency, 0}};
    EXPECT_TRUE(DrawFromContainer(container, random).empty());
}

TEST_F(PrizeDraw, ACertificateGivesTheFirstPrizeToReachTheTarget) {
    CertificateSO certificate;
    EXPECT_TRUE(DrawFromCertificate(certificate, 0.5f).empty());
    certificate.prizes = {{&currency, 50, 1}, {&currency, 25, 2}, {&currency, 25, 3}, {&currency, 0, 4}};
    // The chances add up to 50, 75, 100 and 100: 0.75 is reached by the second prize, 0.76 needs
    // the third, and the fourth adds nothing, so it cannot win even at 1.
    const std::pair<float, int> cases[] = {{0, 1}, {0.5f, 1}, {0.75f, 2}, {0.76f, 3}, {1, 3}};
    for (const auto& [share, quantity] : cases)
        EXPECT_EQ(DrawFromCertificate(certificate, share).at(0).quantity, quantity) << share;
}

TEST_F(PrizeDraw, TheBoardPassesOverSoldOutPrizes) {
    const Prize board[] = {{&currency, 90, 1, 0}, {&currency, 5, 1, 2}, {&currency, 5, 1, Prize::UnlimitedStock}};
    // Without the sold-out 90 the weights sum to 10. Here the running sum has to exceed the share:
    // 0.5 asks for more than 5, which takes the third prize, and 1 leaves no winner.
    const std::pair<float, int> cases[] = {{0, 1}, {0.49f, 1}, {0.5f, 2}, {1, NoWinner}};
    for (const auto& [share, winner] : cases) EXPECT_EQ(DrawFromBoard(board, share), winner) << share;
}

}  // namespace
