#include "scenes/garage/garage_home.h"

#include <algorithm>

#include "garage/currency_display_manager.h"
#include "player/names.h"
#include "player/player_manager.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

// Keeps each of its children active only while no earlier one holds an active panel.
class PopupQueue final : public Component {
public:
    void LateUpdate(float) override {
        bool earlierIsOn = false;
        for (size_t order = 0; order < Object().Children().size(); ++order) {
            SceneObject& slot = *Object().Children()[order];
            if (slot.IsActive() == earlierIsOn) slot.SetActive(!earlierIsOn);
            earlierIsOn |= std::ranges::any_of(slot.Children(), &SceneObject::IsActive);
            if (static_cast<Popup>(order) == Popup::Nickname)
                earlierIsOn |= PlayerManager::Instance->IsCheckingNickname();
        }
    }
};

// Shows whatever another label shows.
class LabelMirror final : public Component {
public:
    explicit LabelMirror(Ref<Label> source) : source_(std::move(source)) {}

    void LateUpdate(float) override { Object().Get<Label>()->text = source_->text; }

private:
    Ref<Label> source_;
};

SceneObject& AddPopupSlots(SceneObject& root) {
    SceneObject& popups = root.AddChild("Popups");
    popups.Add<PopupQueue>();
    for (int order = 0; order < static_cast<int>(Popup::Count); ++order) popups.AddChild("Slot");
    return popups;
}

GarageHome::Menus AddMenus(SceneObject& screen) {
    SceneObject& menus = Area(screen, {.name = "Menus", .flex = Fill});
    const Vec2 margin{Gap, TopBarHeight + Gap};
    SceneObject& left = Column(menus, {.name = "Left", .pin = TopLeft, .margin = margin, .gap = SmallGap});
    SceneObject& right = Column(menus, {.name = "Right", .pin = TopRight, .margin = margin, .gap = SmallGap});
    return {menus,
            MenuButton(left, "upgrade", "Garage.Menu.Upgrades", {.name = "UpgradesButton"}),
            MenuButton(left, "shop", "Garage.Menu.Shop", {.name = "ShopButton"}),
            MenuButton(left, "inventory", "Garage.Menu.Inventory", {.name = "InventoryButton"}),
            MenuButton(left, "lottery", "Garage.Menu.Lottery", {.name = "LotteryButton"}),
            MenuButton(right, "gift", "Garage.Menu.StartBox", {.name = "StartBoxButton"}),
            MenuButton(right, "offer", "Garage.Menu.Offers", {.name = "OffersButton"}),
            MenuButton(right, "ads", "Garage.Menu.FreeGold", {.name = "FreeGoldButton"}),
            MenuButton(right, "promo", "Garage.Menu.PromoCode", {.name = "PromoCodeButton"}),
            MenuButton(right, "leaderboard", "Garage.Menu.Leaderboard", {.name = "LeaderboardButton"})};
}

}  // namespace

SceneObject& GarageHome::PopupSlot(Popup order) const {
    return *popups.Children().at(static_cast<size_t>(order));
}

GarageHome BuildGarageHome(SceneObject& root) {
    auto& player = root.AddChild("Player").Add<PlayerManager>();
    SceneObject& screen = ScreenCanvas(root, "Home");
    return {
        root, screen, root.AddChild("Windows"), AddPopupSlots(root), player, AddTopBar(root, screen), AddMenus(screen)};
}

void OpensOnClick(Button& button, SceneObject& window) {
    button.Clicked.Subscribe(&window, [&window] { window.SetActive(true); });
}

void AddBalances(const GarageHome& home, Parent header) {
    const CurrencyDisplayManager& bar = home.bar.currencies;
    CurrencyTag(header, items::Credits).amount.Object().Add<LabelMirror>(bar.creditsText);
    CurrencyTag(header, items::Gold).amount.Object().Add<LabelMirror>(bar.goldText);
}
