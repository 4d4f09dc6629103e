/*
 * Tests the garage's small independent parts: the channel invitation, the random picture, the
 * spinner, the choice of region, the offline banner and the quit button. Some tests build a bare
 * object in a scene that holds just the managers, where the component can be watched alone; the
 * others open the whole garage and tap through it. In both, settings are put in place before the
 * object or the garage comes alive, since that is when they take effect.
 */
#include <gmock/gmock.h>

#include "ads/region_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "garage/widgets/random_image_selector.h"
#include "garage/widgets/ui_loading_indicator_rotation.h"
#include "player/preference_keys.h"
#include "services/publisher_config.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The tests put this address into the publisher's links, because no invitation is made without
// one.
constexpr char Channel[] = "https://example.org/channel";

TEST(ChannelInvitation, ComesToRussianSpeakersAfterTenRacesUntilTheyDeclineOrJoin) {
    // Ten races are not enough and eleven are. A flag of 1 means never ask again, while 2 or no
    // flag still allows the invitation; English players are not invited even after 40 races.
    const struct {
        const char* language;
        int races;
        std::optional<int> flag;
        bool shown;
    } cases[] = {
        {"ru", 10, {}, false}, {"ru", 11, {}, true}, {"ru", 40, 2, true}, {"ru", 40, 1, false}, {"en", 40, {}, false}};
    for (const auto& c : cases) {
        TestGame game({.language = c.language});
        game.Service<PublisherConfig>().links.telegramChannel = Channel;
        game.Prefs().SetInt("stats.races.total", c.races);
        if (c.flag) game.Prefs().SetInt("telegramSubscribed", *c.flag);
        game.OpenGarage();
        EXPECT_EQ(game.IsShown("ChannelInvitation"), c.shown) << c.language << c.races;
    }
}

TEST(ChannelInvitation, IsNeverAskedAgainOnceDeclinedOrJoined) {
    for (const char* button : {"ChannelInvitation/Never", "ChannelInvitation/Join"}) {
        TestGame game({.language = "ru"});
        game.Service<PublisherConfig>().links.telegramChannel = Channel;
        game.Prefs().SetInt("stats.races.total", 11);
        game.OpenGarage();
        game.Tap(button);
        EXPECT_FALSE(game.IsShown("ChannelInvitation"));
        EXPECT_EQ(game.Prefs().GetInt("telegramSubscribed"), 1);

        game.RestartWithoutQuitting();  // the flag was saved at once
        // The address is set again so that the invitation stays away because of the saved flag and
        // not for want of a channel.
        game.Service<PublisherConfig>().links.telegramChannel = Channel;
        game.OpenGarage();
        EXPECT_FALSE(game.IsShown("ChannelInvitation")) << button;
    }
}

TEST(ChannelInvitation, IsNotMadeWithoutAChannelToJoin) {
    TestGame game({.language = "ru"});
    game.Prefs().SetInt("stats.races.total", 11);
    game.OpenGarage();
    // The manager itself must be gone, not merely hidden. The race button below shows that the
    // garage did open.
    EXPECT_EQ(game.Scene().FindDescendant("ChannelInvitationManager"), nullptr);
    EXPECT_FALSE(game.IsShown("ChannelInvitation"));
    EXPECT_TRUE(game.IsShown("RaceButton"));
}

TEST(RandomImage, ShowsOneOfItsPictures) {
    TestGame game;
    game.OpenManagersOnly();
    // The objects stay inactive until their components and pictures are set, so that the selector
    // finds its list filled when it wakes.
    SceneObject& object = game.Scene().AddInactiveChild("Picture");
    object.Add<Image>();
    // With one picture in the list, the random choice has a single outcome.
    object.Add<RandomImageSelector>().images = {"images/offers/racer.jpg"};
    SceneObject& empty = game.Scene().AddInactiveChild("Empty");
    // This picture is set beforehand to show that a selector with an empty list leaves it alone
    // and only warns.
    empty.Add<Image>().picture = "images/offers/starter.jpg";
    empty.Add<RandomImageSelector>();
    object.SetActive(true);
    empty.SetActive(true);
    game.Step();

    EXPECT_EQ(object.Get<Image>()->picture, "images/offers/racer.jpg");
    EXPECT_EQ(empty.Get<Image>()->picture, "images/offers/starter.jpg");
    EXPECT_THAT(game.log.Warnings(), testing::Contains("Массив картинок пуст!"));
}

TEST(Spinner, TurnsWithGameTime) {
    TestGame game;
    game.OpenManagersOnly();
    game.World().Time().timeScale = 0.5f;
    SceneObject& spinner = game.Scene().AddChild("Spinner");
    spinner.Add<UI_LoadingIndicatorRotation>();
    game.frameTime = 0.125f;
    // One step passes before the first measurement, so that the spinner is already running when
    // the angle is taken.
    game.Step();
    const Vec3 before = spinner.LocalRotation() * RightAxis;
    // Four frames of 0.125 s make 0.5 s, which is 0.25 s of game time at half speed; 180 degrees a
    // second then gives 45. The angle is signed, so turning the other way would fail.
    game.Step(4);

    const Vec3 after = spinner.LocalRotation() * RightAxis;
    EXPECT_NEAR(SignedAngle(before, after, ForwardAxis), 45, 0.01f) << "180 degrees a second, for 0.5 s at half speed";
}

// Stands in for an ad network's adapter.
class Adapter final : public Component {};

class Region : public testing::Test {
protected:
    // A region manager over two adapters that the scene left enabled, and a hidden ads button, with this region stored.
    RegionManager& Build(std::optional<std::string> stored) {
        game.OpenManagersOnly();
        if (stored) {
            game.Prefs().SetString(prefs::PlayerRegion, *stored);
        } else {
            // No stored region means that the key is absent. It is deleted explicitly because the
            // game may already hold a value.
            game.Prefs().DeleteKey(prefs::PlayerRegion);
        }
        // The root stays inactive until the manager has its adapters and button, and waking it
        // then applies the stored region.
        SceneObject& root = game.Scene().AddInactiveChild("Ads");
        auto& region = root.Add<RegionManager>();
        // The fixture keeps the same references as the manager, so the tests can see which adapter
        // it switches.
        region.russiaRewardedScript = yandex = root.AddChild("Yandex").Add<Adapter>();
        region.otherAdsScript = adMob = root.AddChild("AdMob").Add<Adapter>();
        SceneObject& button = root.AddChild("AdsButton");
        button.SetActive(false);
        region.AdsButton = button;
        root.SetActive(true);
        game.Step();
        return region;
    }

    bool AdsButtonShown() { return game.Scene().Find("Ads/AdsButton")->IsActive(); }

    TestGame game;
    Ref<Adapter> yandex;
    Ref<Adapter> adMob;
};

TEST_F(Region, LeavesTheAdaptersAsTheSceneSetThemWhenNoneIsStored) {
    const RegionManager& region = Build({});
    EXPECT_TRUE(yandex->IsEnabled() && adMob->IsEnabled());
    EXPECT_FALSE(AdsButtonShown());
    // Russia is reported as the fallback, but it is not applied: both adapters are still enabled.
    EXPECT_EQ(region.GetCurrentRegion(), "Russia");
}

TEST_F(Region, EnablesTheNetworkOfTheStoredRegion) {
    RegionManager& region = Build("Other");
    EXPECT_TRUE(adMob->IsEnabled());
    EXPECT_FALSE(yandex->IsEnabled());
    EXPECT_TRUE(AdsButtonShown());

    // The switch happens at once, with no step between, and the choice is stored as well.
    region.SetRegionRussia();
    EXPECT_TRUE(yandex->IsEnabled());
    EXPECT_FALSE(adMob->IsEnabled());
    EXPECT_TRUE(AdsButtonShown()) << "Russia leaves the button as it was";
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Russia");
}

TEST(RegionChoice, IsMadeInThePopUpThatTheSettingsOpen) {
    TestGame game;
    game.OpenGarage();
    game.Tap("SettingsButton");
    game.Tap("RegionButton");
    // The pop-up opens with Other selected, so the tap on Russia is a real change.
    EXPECT_TRUE(game.GetWidget("Region/Other").Object().Get<Toggle>()->IsOn());

    game.Tap("Region/Russia");
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Russia");
    EXPECT_TRUE(game.IsShown("Region")) << "the choice does not close the pop-up";
    game.Tap("Region/Close");
    // Reopening shows that the toggles follow the stored region and not just the last tap.
    game.Tap("RegionButton");
    EXPECT_TRUE(game.GetWidget("Region/Russia").Object().Get<Toggle>()->IsOn());
    game.Tap("Region/Other");
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Other");
    EXPECT_TRUE(game.IsShown("FreeGoldButton"));
}

TEST(OfflineBanner, ShowsInTheGarageWhileTheDeviceIsOffline) {
    TestGame game;
    game.OpenGarage();
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("NoInternetPanel"));

    game.Network().offline = true;
    // The banner is given 5.5 s to notice the lost connection, and the same again below to notice
    // its return.
    game.Advance(5.5f);
    EXPECT_EQ(game.TextOf("NoInternetPanel/Status"), "No internet connection");
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());
    game.Tap("LeaderboardButton");  // it informs, and stands in the way of nothing
    EXPECT_TRUE(game.IsShown("Leaderboard"));

    game.Network().offline = false;
    game.Advance(5.5f);
    EXPECT_FALSE(game.IsShown("NoInternetPanel"));
}

TEST(QuitButton, EndsTheGameFromTheSettings) {
    TestGame game;
    game.OpenGarage();
    game.Tap("SettingsButton");
    game.Tap("QuitButton");
    // Quitting is recorded as a request, which the test can read while its own process runs on.
    EXPECT_TRUE(game.Service<QuitRequest>().requested);
}

}  // namespace
