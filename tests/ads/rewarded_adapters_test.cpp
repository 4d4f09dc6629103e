#include <gmock/gmock.h>

#include "ads/google_admob_manager.h"
#include "ads/yandex_mobile_ads_manager.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr float LoadTime = 1;  // s

// The region switch turns off the other network's adapter before its first frame.
TEST(RewardedAdapters, LoadNothingWhileDisabledAndStartWhenEnabled) {
    TestGame game;
    game.OpenManagersOnly();
    SceneObject& networks = game.Scene().AddInactiveChild("AdNetworks");
    auto& adMob = networks.Add<GoogleAdMobManager>();
    auto& yandex = networks.Add<YandexMobileAdsManager>();
    adMob.SetEnabled(false);
    yandex.SetEnabled(false);
    networks.SetActive(true);
    game.Advance(2 * 60);
    EXPECT_EQ(game.log.Count("Loading"), 0);
    EXPECT_FALSE(adMob.reloadTask);

    yandex.SetEnabled(true);
    game.Advance(LoadTime + 0.1f);
    EXPECT_EQ(game.log.Count("Loading Yandex rewarded ad..."), 1);
    EXPECT_TRUE(yandex.rewardedAd);
    EXPECT_FALSE(adMob.rewardedAd);
}

TEST(RewardedAdapters, DropAnswersThatComeAfterTheirSceneHasGone) {
    TestGame game;
    game.Service<google_ads::MobileAds>().faults.noFill = true;
    game.OpenGarage();
    game.World().Scenes().Load(scene_names::Garage);
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    game.Advance(LoadTime);
    // The first scene's adapters asked, and only the second scene's heard the answers.
    EXPECT_EQ(game.log.Count("Loading rewarded ad..."), 2);
    EXPECT_EQ(game.log.Count("Rewarded ad failed to load: No fill."), 1);
    EXPECT_EQ(game.log.Count("Loading Yandex rewarded ad..."), 0);  // it serves another region
    EXPECT_TRUE(GoogleAdMobManager::Instance->reloadTask);
}

}  // namespace
