/*
 * Builds the leaderboard window, with the player's own position in its header and a scrolling list
 * under a row of column headings. LeaderboardManager receives the list's container, the functions
 * that build an entry and a separator, and the highlight colours. The user ids that go with the
 * admin and team colours come from PublisherConfig, read while the scene is built.
 */
#include "engine/scene/world.h"
#include "garage/leaderboards/leaderboard_manager.h"
#include "garage/leaderboards/ui_leaderboard_position.h"
#include "player/names.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"
#include "scenes/garage/top_bar.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace theme;

namespace {

// Shared by the cards and the heading above them, so that the place column lines up.
constexpr float PositionWidth = 72;

SceneObject& LeaderboardCard(SceneObject& parent) {
    SceneObject& card =
        Paint(Row(parent, {.name = "Entry", .size = {0, ThumbSize}, .padding = Vec2(Gap, 0), .hidden = true}), Raised);
    Text(card, "", Heading.Centered(), {.name = "position", .size = {PositionWidth, 0}});
    Text(card, "", Strong, {.name = "nickname", .flex = Wide});
    Text(card, "", Strong.RightAligned(), {.name = "exp", .size = {160, 0}});
    Illustration(card, ItemPicture(items::FreeEXP), {.size = Vec2(SmallIcon)});
    return card;
}

SceneObject& Separator(SceneObject& parent) {
    SceneObject& separator = Row(parent, {.name = "Separator", .size = {0, MediumIcon}, .hidden = true});
    Spacer(separator);
    // Plain marks the dots as literal text; the bare strings elsewhere are translation keys.
    Text(separator, Plain("• • •"), Heading.Colored(Muted));
    Spacer(separator);
    return separator;
}

void AddPosition(Parent header) {
    Text(header, "Leaderboard.YourPlace", Caption);
    Label& position = Text(header, "", Heading.Colored(BrightAccent), {.name = "PlayerPosition"});
    position.Object().Add<UI_leaderboard_position>().leaderboardPositionText = position;
}

}  // namespace

void AddLeaderboard(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Leaderboard", "Leaderboard.Title", WindowSize::Large);
    OpensOnClick(home.menus.leaderboardButton, window.root);
    AddPosition(window.header);

    SceneObject& columns = Row(window.body, {.name = "Columns", .padding = Vec2(Gap, 0)});
    Text(columns, "Leaderboard.Place", Overline.Centered(), {.size = {PositionWidth, 0}});
    Text(columns, "Leaderboard.Racer", Overline, {.flex = Wide});
    // Covers the card's 160 of experience text plus its icon and a gap, so that the heading ends
    // where the icon does. Change it together with LeaderboardCard, as well as the row's padding,
    // which is the same in both.
    Text(columns, "Leaderboard.Experience", Overline.RightAligned(), {.size = {160 + SmallIcon + Gap, 0}});
    const ListParts list = ScrollColumn(window.body, "Leaderboard.Empty", {.flex = Fill, .gap = SmallGap});

    const auto& config = home.root.GetWorld().Service<PublisherConfig>();
    auto& leaderboard = list.view.Object().Add<LeaderboardManager>();
    leaderboard.leaderboardCardTemplate = LeaderboardCard;
    leaderboard.separatorTemplate = Separator;
    leaderboard.leaderboardContainer = list.content;
    leaderboard.highlightColor = Featured.color;
    leaderboard.adminHighlightColor = Bad;
    leaderboard.teamHighlightColor = Info;
    leaderboard.adminUserIds = config.adminUserIds;
    leaderboard.teamUserIds = config.teamUserIds;
}
