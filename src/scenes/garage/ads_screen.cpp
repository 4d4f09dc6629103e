/*
 * Builds the ads centre and ties it to AdsManager, which holds the state behind it. AddAds creates
 * the network adapters, the window and the manager, then fills two columns: one offers a reward
 * for watching an advertisement, the other shows loyalty points and their prize. The builders
 * store their labels, pictures and buttons in the manager's fields, so that it can update them.
 * The manager must exist before the columns, which read the reward from it and bind a button to
 * it.
 */
#include "scenes/garage/ads_screen.h"

#include <fmt/format.h>

#include "ads/ads_manager.h"
#include "ads/google_admob_manager.h"
#include "ads/yandex_mobile_ads_interstitial_demo_script.h"
#include "ads/yandex_mobile_ads_manager.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_parts.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

// Writes the slider's value out of its maximum into the label on its object: "12 / 25".
class SliderCount final : public Component {
public:
    explicit SliderCount(Slider& slider) : slider_(slider) {}

    void Awake() override {
        slider_->ValueChanged.Subscribe(this, [this](float) { Show(); });
        // ValueChanged reports later changes, so the first text has to be written here.
        Show();
    }

private:
    void Show() {
        // The casts drop fractions: 12.9 of 25 reads "12 / 25". The label must be on the same
        // object as this component.
        Object().Get<Label>()->text =
            fmt::format("{} / {}", static_cast<int>(slider_->Value()), static_cast<int>(slider_->maxValue));
    }

    Ref<Slider> slider_;
};

// The pop-up goes among the ordinary windows and not into a slot, so PopupQueue doesn't hold it
// back.
void AddRewardPopup(GarageHome& home, AdsManager& ads) {
    const RewardWindowParts popup = RewardWindow(home.windows, "AdReward");
    const RewardCardParts card = RewardCard(popup.cards);
    ads.rewardedPopupPanel = popup.window.root;
    ads.winPopupTitleText = popup.window.title;
    ads.winPopupDesciptionText = popup.description;
    ads.rewardedItemIcon = card.icon;
    ads.rewardedItemAmountText = card.amount;
    ads.rewardedItemNameText = card.name;
}

void AddRewardSide(Parent parent, AdsManager& ads) {
    SceneObject& side = Panel(parent, {.name = "Reward", .flex = Fill}, Sunken);
    SectionHeading(side, "AdsOffers.Reward.Heading");
    SceneObject& showcase = Area(side, {.name = "Showcase", .flex = Fill});
    Glow(showcase, Accent.WithAlpha(0.5f));
    // The reward's name and amount are read once, while the window is built; changing the
    // manager's fields later wouldn't reach this picture or the label below it.
    Illustration(showcase, ItemPicture(ads.rewardName), {.flex = Fill, .margin = Vec2(LargeGap)});
    Text(showcase, Plain(fmt::format("+{}", ads.rewardAmount)), Figure.Colored(BrightAccent).Shadowed(),
         {.name = "RewardAmount", .pin = BottomRight});
    Text(side, "AdsOffers.Reward.Text", Body.Wrapped().Centered());
    ads.rewardedAdButton = WithIcon(HeroButton(side, "UI.GetBtn", {.name = "WatchAd", .flex = Wide}), "ads");
    ads.rewardedAdButton->Clicked.Subscribe(&ads, &AdsManager::ShowRewardedAd);
}

void AddLoyaltySide(Parent parent, AdsManager& ads) {
    SceneObject& side = Panel(parent, {.name = "Loyalty", .flex = Fill}, Sunken);
    SectionHeading(side, "AdsOffers.Loyalty.Heading");
    Text(side, "AdsOffers.Loyalty.Text", Body.Wrapped());

    SceneObject& prize = Paint(Row(side, {.name = "Prize", .flex = Wide, .padding = Vec2(Gap)}), Featured);
    // The prize's picture and name start empty, for the manager to fill in.
    ads.loyalityRewardItemIcon = Illustration(prize, "", {.name = "PrizeIcon", .size = Vec2(LargeIcon)});
    ads.loyalityRewardNameText = Text(prize, "", Heading.Wrapped(), {.name = "PrizeName", .flex = Wide});
    Spacer(side);

    Text(side, "AdsOffers.Loyalty.Points", Caption);
    SceneObject& progress = Row(side, {.name = "Progress"});
    Slider& bar = ProgressBar(progress, {.name = "LoyaltyPoints", .flex = Wide});
    // Set before SliderCount is added, because the counter prints the maximum but listens just for
    // changes of the value.
    bar.maxValue = AdsManager::MaxLoyalityPoints;
    ads.loyalitySlider = bar;
    Text(progress, "", Strong, {.name = "PointCount"}).Object().Add<SliderCount>(bar);
    // Unlike the advertisement's button, this one gets no click handler here; the manager is just
    // given the button.
    ads.getLoyalityPrizeButton = PrimaryButton(side, "AdsOffers.Loyalty.Collect", {.name = "CollectPrize"});
}

}  // namespace

AdNetworks AddAds(GarageHome& home, SceneObject& inventoryOpened) {
    // The adapters sit under the home's root, so closing the window doesn't switch them off.
    SceneObject& networks = home.root.AddChild("AdNetworks");
    const AdNetworks adapters{networks.Add<GoogleAdMobManager>(), networks.Add<YandexMobileAdsManager>()};

    const WindowParts window = ModalWindow(home.windows, "AdsCenter", "AdsOffers.Title", WindowSize::Large);
    OpensOnClick(home.menus.freeGoldButton, window.root);
    AddBalances(window.header);
    // Beside the window, not on it: the cooldown and the adapters' loads count from the scene's first frame.
    auto& ads = home.root.AddChild("AdsManager").Add<AdsManager>();
    SceneObject& columns = Row(window.body, {.flex = Fill, .gap = LargeGap});
    AddRewardSide(columns, ads);
    AddLoyaltySide(columns, ads);
    AddRewardPopup(home, ads);

    // As a child of inventoryOpened, it stays inactive until that object is active.
    inventoryOpened.AddChild("Interstitial").Add<YandexMobileAdsInterstitialDemoScript>().adsManager = ads;
    return adapters;
}
