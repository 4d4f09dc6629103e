/*
 * Builds the bar across the top of the garage: profile, level, currencies, then the mail and
 * settings buttons. A CurrencyDisplayManager gets the labels and layout widgets it needs, while
 * the profile's parts go back to the caller in a TopBar. The two helpers at the end turn an item's
 * asset name into a picture and a price tag, and other garage screens use them too.
 */
#include "scenes/garage/top_bar.h"

#include "garage/currency_display_manager.h"
#include "player/item_manager.h"
#include "player/names.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Surface BarFace{.color = Ink.WithAlpha(0.92f), .fadeTo = Ink.WithAlpha(0.72f)};

void AddLevel(SceneObject& bar, CurrencyDisplayManager& display) {
    SceneObject& level = Column(bar, {.name = "Experience", .size = {124, 0}, .gap = 2, .padding = Vec2(SmallGap, 0)});
    display.levelText = Text(level, "", Strong, {.name = "PlayerLevel"});
    display.levelSlider = ProgressBar(level, {.name = "LevelProgress", .size = {0, 8}}, Info);
    display.freeXPText = Text(level, "", Overline.Colored(Info), {.name = "FreeEXP"});
    // The layout widget handed over is that of the whole column, which also holds the level text
    // and progress bar.
    display.freeXPLayoutGroup = level.Get<Widget>();
}

// For each tag the display gets the amount label and the tag's own widget, and for the row that
// encloses them a widget as well. A further currency needs the same pair of fields in the manager.
void AddCurrencies(SceneObject& bar, CurrencyDisplayManager& display) {
    SceneObject& row = Row(bar, {.name = "Currencies", .gap = 0});
    display.currenciesContainerLayout = row.Get<Widget>();

    const PriceTagParts credits = CurrencyTag(row, items::Credits);
    display.creditsText = credits.amount;
    display.creditsLayoutGroup = credits.root.Get<Widget>();

    const PriceTagParts gold = CurrencyTag(row, items::Gold);
    display.goldText = gold.amount;
    display.goldLayoutGroup = gold.root.Get<Widget>();

    // Premium time is built from PriceTag with a fixed star, because CurrencyTag would look its
    // picture up in the item catalogue.
    const PriceTagParts premium = PriceTag(row, "images/icons/star.svg", {.name = "Premium"});
    premium.icon.color = BrightAccent;
    display.premiumDaysText = premium.amount;
    display.premiumDaysLayoutGroup = premium.root.Get<Widget>();
}

}  // namespace

GarageHome::TopBar AddTopBar(SceneObject& root, SceneObject& screen) {
    auto& display = root.AddChild("CurrencyDisplay").Add<CurrencyDisplayManager>();
    const Box strip{.name = "TopBar",
                    .size = {0, TopBarHeight},
                    .flex = Wide,
                    .pin = Top,
                    .gap = SmallGap,
                    .padding = Vec2(Gap, 0)};
    SceneObject& bar = Paint(Row(screen, strip), BarFace);

    const Box profileBox{.name = "ProfileButton", .size = {200, ThumbSize}, .gap = SmallGap, .padding = Vec2(SmallGap)};
    SceneObject& profile = Paint(Row(bar, profileBox), Raised);
    Image& avatar = Illustration(profile, "", {.name = "Avatar", .size = Vec2(ThumbSize - Gap)});
    SceneObject& names = Column(profile, {.flex = Wide, .gap = 0});
    Label& nickname = Text(names, "", Strong, {.name = "Nickname"});
    Label& rank = Text(names, "", Caption.Colored(BrightAccent), {.name = "Rank"});

    AddLevel(bar, display);
    // Pushes what follows to the right end, so the profile and level stay on the left.
    Spacer(bar);
    AddCurrencies(bar, display);
    // These entries are evaluated in order, so the mail button and then the settings button are
    // added to the row after the currencies. Swapping them would swap their places on the bar. The
    // avatar and labels were made earlier because they belong inside the profile.
    return {Clickable(profile),
            avatar,
            nickname,
            rank,
            IconButton(bar, "mail", {.name = "MessagesButton"}),
            IconButton(bar, "settings", {.name = "SettingsButton"})};
}

// Looks the item up by name, then asks for its sprite. ItemManager::Instance must be set before a
// screen that calls this is built.
std::string ItemPicture(const std::string& item) {
    return ItemManager::Instance->GetItemSprite(ItemManager::Instance->GetItemByFileName(item));
}

PriceTagParts CurrencyTag(Parent parent, const std::string& currency) {
    return PriceTag(parent, ItemPicture(currency), {.name = currency});
}
