/*
 * Checks how the two rewarded-ad adapters load, replace and drop advertisements. Two tests build
 * the adapters on an inactive object, set them up and only then activate it, so that nothing runs
 * before the setup is complete; the third lets the garage scene create them. The results are read
 * from the log and from the adapters' rewardedAd and reloadTask.
 */
#include <gmock/gmock.h>

#include "ads/google_admob_manager.h"
#include "ads/yandex_mobile_ads_manager.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The tests advance slightly past this time, so that the answer has been handled when they look.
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
    // Two minutes leave room for a late start or a retry; the word counted begins the loading
    // message of both adapters.
    game.Advance(2 * 60);
    EXPECT_EQ(game.log.Count("Loading"), 0);
    EXPECT_FALSE(adMob.reloadTask);

    yandex.SetEnabled(true);
    game.Advance(LoadTime + 0.1f);
    EXPECT_EQ(game.log.Count("Loading Yandex rewarded ad..."), 1);
    EXPECT_TRUE(yandex.rewardedAd);
    EXPECT_FALSE(adMob.rewardedAd);
}

TEST(RewardedAdapters, AdMobReplacesAnAdThatFailedToShow) {
    TestGame game;
    game.OpenManagersOnly();
    auto& network = game.Service<google_ads::MobileAds>();
    network.faults.showFails = true;
    SceneObject& object = game.Scene().AddInactiveChild("AdMob");
    auto& adMob = object.Add<GoogleAdMobManager>();
    int rewards = 0;
    adMob.OnRewardEarned.Subscribe(&game.Scene(), [&] { ++rewards; });
    object.SetActive(true);
    game.Advance(LoadTime + 0.1f);
    // This copy keeps the failed advertisement alive after the adapter lets go of it. Its address
    // therefore cannot be reused by the replacement, and comparing the pointers below is
    // meaningful.
    const std::shared_ptr<google_ads::RewardedAd> failed = adMob.rewardedAd;
    ASSERT_TRUE(failed);

    // The first load was logged as well; without this the count below would be two.
    game.log.Clear();
    adMob.ShowRewardedAd();
    game.Advance(0.1f);
    EXPECT_TRUE(game.log.Has("Rewarded ad failed to open full screen content: The advertisement could not be shown."));
    EXPECT_EQ(game.log.Count("Loading rewarded ad..."), 1);
    EXPECT_FALSE(adMob.rewardedAd) << "the advertisement that failed is released";
    // The replacement was requested as soon as the show failed, so one more load time brings it.
    game.Advance(LoadTime);
    ASSERT_TRUE(adMob.rewardedAd);
    EXPECT_NE(adMob.rewardedAd.get(), failed.get());
    EXPECT_TRUE(adMob.rewardedAd->CanShowAd());

    network.faults.showFails = false;
    adMob.ShowRewardedAd();
    game.Advance(network.rewardTime + 0.5f);
    // One reward over both shows: the failed one earned nothing.
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(game.log.Errors(),
                testing::ElementsAre(StartsWith("Rewarded ad failed to open full screen content: ")));
}

TEST(RewardedAdapters, DropAnswersThatComeAfterTheirSceneHasGone) {
    TestGame game;
    game.Service<google_ads::MobileAds>().faults.noFill = true;
    game.OpenGarage();
    // Leaves the first scene while its request is still unanswered.
    game.World().Scenes().Load(scene_names::Garage);
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    game.Advance(LoadTime);
    // The first scene's adapters asked, and only the second scene's heard the answers.
    EXPECT_EQ(game.log.Count("Loading rewarded ad..."), 2);
    EXPECT_EQ(game.log.Count("Rewarded ad failed to load: No fill."), 1);
    EXPECT_EQ(game.log.Count("Loading Yandex rewarded ad..."), 0);  // it serves another region
    // Instance now refers to the second scene's adapter, which has planned another load after its
    // failure.
    EXPECT_TRUE(GoogleAdMobManager::Instance->reloadTask);
}

}  // namespace
