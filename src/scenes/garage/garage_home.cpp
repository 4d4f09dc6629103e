/*
 * Builds the frame of the garage's home screen: the player, the top bar, the menus and the
 * containers for windows and pop-ups. Windows open on a click, while pop-ups sit in slots that
 * PopupQueue lets through one at a time, in the order of Popup. Balance labels follow the
 * inventory through its currency event. BuildGarageHome has to run before the screens' builders,
 * which take the GarageHome it returns and add their parts to it.
 */
#include "scenes/garage/garage_home.h"

#include <algorithm>

#include "player/inventory_manager.h"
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
        // If slot 1 is the first with an active panel, slots 0 and 1 stay on and those from 2
        // onwards go off. A slot with no active panel before it stays on even when empty, so a
        // panel activated there can appear.
        bool earlierIsOn = false;
        for (size_t order = 0; order < Object().Children().size(); ++order) {
            SceneObject& slot = *Object().Children()[order];
            // The two are equal exactly when the slot is in the wrong state, so SetActive is
            // called just for a change.
            if (slot.IsActive() == earlierIsOn) slot.SetActive(!earlierIsOn);
            earlierIsOn |= std::ranges::any_of(slot.Children(), &SceneObject::IsActive);
            // While the nickname is being checked, later pop-ups wait even if this slot has no
            // active panel.
            if (static_cast<Popup>(order) == Popup::Nickname)
                earlierIsOn |= PlayerManager::Instance->IsCheckingNickname();
        }
    }
};

// Keeps the label on its object at the player's amount of a currency.
class Balance final : public Component {
public:
    explicit Balance(std::string currency) : currency_(std::move(currency)) {}

    void Awake() override {
        // A change of another currency lands here too; the label simply rereads its own.
        InventoryManager::OnCurrencyChanged.Subscribe(this, &Balance::Show);
        Show();
    }

private:
    void Show() {
        const int amount = InventoryManager::Instance->GetCurrencyAmount(currency_);
        Object().Get<Label>()->text = Service<Culture>().Grouped(amount);
    }

    std::string currency_;
};

SceneObject& AddPopupSlots(SceneObject& root) {
    SceneObject& popups = root.AddChild("Popups");
    popups.Add<PopupQueue>();
    // The slots follow the values of Popup, so that PopupSlot can use a value as an index. Another
    // child placed before them would shift them all.
    for (int order = 0; order < static_cast<int>(Popup::Count); ++order) popups.AddChild("Slot");
    return popups;
}

GarageHome::Menus AddMenus(SceneObject& screen) {
    SceneObject& menus = Area(screen, {.name = "Menus", .flex = Fill});
    // The vertical margin starts both columns below the top bar.
    const Vec2 margin{Gap, TopBarHeight + Gap};
    SceneObject& left = Column(menus, {.name = "Left", .pin = TopLeft, .margin = margin, .gap = SmallGap});
    SceneObject& right = Column(menus, {.name = "Right", .pin = TopRight, .margin = margin, .gap = SmallGap});
    // Braces are evaluated from left to right, so this order sets the buttons' places in their
    // columns as well as the fields they fill. It must match the order of Menus.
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
    // at() throws for Popup::Count, which has no slot.
    return *popups.Children().at(static_cast<size_t>(order));
}

GarageHome BuildGarageHome(SceneObject& root) {
    // Created first, because PopupQueue reads PlayerManager::Instance.
    auto& player = root.AddChild("Player").Add<PlayerManager>();
    SceneObject& screen = ScreenCanvas(root, "Home");
    return {
        root, screen, root.AddChild("Windows"), AddPopupSlots(root), player, AddTopBar(root, screen), AddMenus(screen)};
}

void OpensOnClick(Button& button, SceneObject& window) {
    // Subscribed in the window's name, as the handler holds a reference to it.
    button.Clicked.Subscribe(&window, [&window] { window.SetActive(true); });
}

void AddBalances(Parent header) {
    // Credits come first, then Gold; each tag's label gets a Balance of its own.
    for (const char* currency : {items::Credits, items::Gold})
        CurrencyTag(header, currency).amount.Object().Add<Balance>(currency);
}
