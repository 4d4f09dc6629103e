/*
 * Builds the upgrade window, in which the player picks a module, reads about it and buys its next
 * level. An UpgradeManager on the window's root holds the current module and is given the labels,
 * icons and buttons it works with. Module buttons call SelectModule on it, and a mark on each
 * button follows its currentModule. Prices come from the shared Catalogue, and the manager must
 * have them and its currency icons before the buttons and details are built.
 */
#include "scenes/garage/upgrades_screen.h"

#include "engine/scene/world.h"
#include "garage/cars/upgrade_indicator_manager.h"
#include "garage/cars/upgrade_manager.h"
#include "player/catalogue.h"
#include "player/names.h"
#include "scenes/garage/car_parts.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

// Frames the button of the module on show.
class ModuleMark final : public Component {
public:
    ModuleMark(UpgradeManager& screen, UpgradeData::Module module, SceneObject& frame)
        : screen_(screen), module_(module), frame_(frame) {}

    // Compared every frame, so the frame follows the selection however it was changed. The mark
    // sits on the tile and not on the frame, because it has to go on running while the frame is
    // hidden.
    void LateUpdate(float) override { frame_->SetActive(screen_->currentModule == module_); }

private:
    Ref<UpgradeManager> screen_;
    UpgradeData::Module module_;
    Ref<SceneObject> frame_;
};

// A full window that shows the workshop in place of its backdrop, and hides the home screen while it is open.
WindowParts WindowOverWorkshop(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Upgrades", "Upgrade/Title", WindowSize::Full);
    Image& backdrop = *window.root.Find("Backdrop")->Get<Image>();
    // Disables just the image and keeps its object, which still carries the dark strip added next.
    backdrop.SetEnabled(false);
    Shape(backdrop, {.color = Ink, .fadeTo = Ink.WithAlpha(0.5f)}, {.size = {0, 95}, .flex = Wide, .pin = Top});

    Button& open = home.menus.upgradesButton;
    OpensOnClick(open, window.root);
    // Opening hides the home screen and the close button brings it back. Another way of closing
    // this window would have to reactivate the screen as well.
    open.Clicked.Subscribe(&home.screen, [&screen = home.screen] { screen.SetActive(false); });
    window.close.Clicked.Subscribe(&home.screen, [&screen = home.screen] { screen.SetActive(true); });
    return window;
}

// Makes the button for one module. It reads screen.upgradeData, so that field must be set first.
void AddModuleButton(Parent row, UpgradeManager& screen, UpgradeData::Module module) {
    const std::string name(UpgradeData::NameOf(module));
    SceneObject& tile = Panel(row, {.name = name, .size = {0, 104}, .flex = Wide, .gap = 0, .padding = Vec2(SmallGap)});
    tile.Add<ModuleMark>(screen, module, SelectionFrame(tile));
    // A module without an entry gives null here and gets an empty picture.
    const UpgradeData::ModuleInfo* info = screen.upgradeData->FindInfo(module);
    Illustration(tile, info ? info->icon : "");
    Text(tile, "Upgrade/Modules/" + name, Overline.Colored(Paper).Centered(), {.name = "Label"});
    // Indicators are appended in the order the buttons are made, so their positions match those in
    // UpgradeData::Modules. Adding buttons in another order would break that match.
    screen.upgradeIndicators.emplace_back(
        Badge(tile, {.name = "Indicator", .pin = TopRight, .margin = Vec2(SmallGap)}).root);
    // The module is captured by value, since the parameter is gone by the time of a click.
    Clickable(tile).Clicked.Subscribe(&screen, [&screen, module] { screen.SelectModule(static_cast<int>(module)); });
}

void AddLevelBar(Parent parent, UpgradeManager& screen) {
    Slider& bar = ProgressBar(parent, {.name = "ModuleProgress", .size = {0, 16}});
    // With this maximum the bar's value can be the level itself and needs no scaling.
    bar.maxValue = UpgradeData::MaxLevel;
    screen.moduleLevelSlider = bar;
    // Marks the borders between levels and skips both ends of the bar. With a maximum of 5, for
    // instance, four notches would stand at 0.2, 0.4, 0.6 and 0.8 of the width; without the cast
    // to float, integer division would put them all at 0.
    for (int level = 1; level < UpgradeData::MaxLevel; ++level) {
        const Vec2 place{static_cast<float>(level) / UpgradeData::MaxLevel, 0.5f};
        Shape(bar, {.color = Ink, .slant = 2 * Slant}, {.name = "Notch", .size = {Gap, 0}, .flex = Tall, .pin = place});
    }
}

// Builds the panel for the chosen module: icon, name, level and description, with the price and
// buy button in a fixed column on the right. The texts start empty for the manager to fill.
void AddDetails(Parent body, UpgradeManager& screen) {
    SceneObject& details =
        Paint(Row(body, {.name = "Details", .size = {0, 144}, .gap = LargeGap, .padding = Vec2(LargeGap, Gap)}), Glass);
    screen.moduleIconImage = Illustration(details, "", {.name = "ModuleIcon", .size = Vec2(116)});

    SceneObject& about = Column(details, {.flex = Wide, .gap = SmallGap});
    SceneObject& heading = Row(about);
    screen.moduleNameText = Text(heading, "", Title, {.name = "ModuleName", .flex = Wide});
    screen.moduleLevelText = Text(heading, "", Heading.Colored(BrightAccent), {.name = "ModuleLevel"});
    AddLevelBar(about, screen);
    screen.moduleDescriptionText = Text(about, "", Caption.Wrapped().Colored(Paper), {.name = "ModuleDescription"});

    SceneObject& purchase = Column(details, {.size = {240, 0}, .gap = SmallGap});
    SceneObject& price = Row(purchase, {.gap = SmallGap, .justify = Align::Center});
    // Starts with the credits icon, which must therefore be set on the manager beforehand.
    screen.currencyIconImage =
        Illustration(price, screen.creditsIconSprite, {.name = "Currency", .size = Vec2(MediumIcon)});
    screen.upgradeCostText = Text(price, "", Heading, {.name = "Cost"});
    screen.upgradeButton = PrimaryButton(purchase, "Upgrade/Buy", {.name = "Buy"});
    screen.upgradeButton->Clicked.Subscribe(&screen, &UpgradeManager::UpgradeModule);
}

// On the home screen, so that it counts afresh whenever the upgrade screen closes.
void AddBadge(Button& button, const UpgradeData& prices) {
    // Hidden at first; the counter receives both the badge and its number to work with.
    const BadgeParts badge = Badge(button, {.hidden = true});
    auto& counter = button.Object().Add<UpgradeIndicatorManager>();
    counter.garageUpgradeButtonIndicator = badge.root;
    counter.indicatorText = badge.count;
    counter.upgradeData = &prices;
}

}  // namespace

void AddUpgrades(GarageHome& home) {
    // A reference to the catalogue's own data, not a copy: its address is kept by the manager and
    // by the badge's counter after this function returns.
    const UpgradeData& prices = home.root.GetWorld().Service<Catalogue>().upgradeData;
    const WindowParts window = WindowOverWorkshop(home);
    FollowSelectedCar(Text(window.header, "", Heading, {.name = "CarName", .flex = Wide}));
    AddBalances(window.header);

    auto& screen = window.root.Add<UpgradeManager>();
    screen.upgradeData = &prices;
    screen.creditsIconSprite = ItemPicture(items::Credits);
    screen.goldIconSprite = ItemPicture(items::Gold);

    SceneObject& modules = Row(window.body, {.name = "Modules", .gap = SmallGap});
    for (const UpgradeData::Module module : UpgradeData::Modules) AddModuleButton(modules, screen, module);
    Spacer(window.body);
    AddDetails(window.body, screen);
    AddBadge(home.menus.upgradesButton, prices);
}
