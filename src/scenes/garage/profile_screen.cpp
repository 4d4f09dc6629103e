/*
 * Builds the profile window: the player's identity and race totals on the left, and tabs for
 * avatars, car collection and boxes on the right. The widgets are spread over several owners.
 * PlayerManager gets the nickname, level and avatar, AvatarSelector the avatar grid and both
 * places where the chosen avatar is shown, and three display components the statistics. The avatar
 * buttons and box rows are supplied as functions.
 */
#include "garage/profile/avatar_selector.h"
#include "garage/profile/profile_stats.h"
#include "player/names.h"
#include "player/player_manager.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_screens.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 AvatarCell{112, 112};
constexpr float IdentityWidth = 300;

SceneObject& AvatarButton(SceneObject& parent) {
    // Seen only as a ring, because the mask covers the middle and leaves a margin of SmallGap. The
    // outer radius is larger by that same margin, which keeps the two curves parallel.
    const Surface chosen{.color = Accent.WithAlpha(0.25f),
                         .cornerRadius = Radius + SmallGap,
                         .borderWidth = 4,
                         .borderColor = BrightAccent};
    SceneObject& root = Area(parent, {.name = "AvatarChoice", .hidden = true});
    root.Add<Image>().SetSurface(chosen);
    SceneObject& mask = Paint(Area(root, {.name = "Avatar_Mask", .flex = Fill, .margin = Vec2(SmallGap)}),
                              {.color = Graphite, .cornerRadius = Radius});
    Illustration(mask, "", {.name = "PlayerAvatar", .flex = Fill, .margin = Vec2(3)});
    Clickable(root);
    return root;
}

SceneObject& ContainerRow(SceneObject& parent) {
    SceneObject& row =
        Paint(Row(parent, {.name = "ContainerStat", .padding = Vec2(Gap + SmallGap, Gap), .hidden = true}), Raised);
    Icon(row, "gift", {}, BrightAccent);
    Text(row, "", Body, {.name = "Title", .flex = Wide});
    Text(row, "", Strong.RightAligned(), {.name = "Value"});
    return row;
}

// The avatar, the names, the user id and the race totals.
void AddIdentity(Parent parent, PlayerManager& player, AvatarSelector& avatars) {
    SceneObject& column = Column(parent, {.name = "Identity", .size = {IdentityWidth, 0}, .flex = Tall});
    SceneObject& frame = Row(column, {.justify = Align::Center});
    Image& avatar = Illustration(Paint(Area(frame, {.size = Vec2(132)}), Sunken), "",
                                 {.name = "ProfileAvatar", .flex = Fill, .margin = Vec2(SmallGap)});
    // An illustration without a picture is otherwise hidden; this one keeps its place in the frame
    // until an avatar is set.
    avatar.hiddenWithoutPicture = false;
    // Both hold the same image, so a picture set by either one shows here.
    avatars.selectedAvatarImageProfile = player.selectedAvatarImageProfile = avatar;
    // Starts with the words for an unnamed player, which remain until the manager writes a
    // nickname.
    player.nicknameProfileText =
        Text(column, "Garage.SetNickname.Unnamed", Heading.Centered(), {.name = "ProfileNickname"});
    player.profileLevelText = Text(column, "", Strong.Centered().Colored(BrightAccent), {.name = "ProfileLevel"});
    column.Add<DeviceID>().deviceIdText = Text(column, "", Caption.Centered(), {.name = "DeviceId"});

    SectionHeading(column, "Profile.Races");
    auto& races = column.Add<RaceStatsDisplay>();
    races.totalRacesText = StatLine(column, "Profile.Races.Total", {.name = "TotalRaces"});
    races.winsText = StatLine(column, "Profile.Races.Wins", {.name = "Wins"});
    races.lossesText = StatLine(column, "Profile.Races.Losses", {.name = "Losses"});
    races.drawsText = StatLine(column, "Profile.Races.Draws", {.name = "Draws"});
    races.speedRecordText = StatLine(column, "Profile.Races.SpeedRecord", {.name = "SpeedRecord"});
}

void AddCollection(Parent page) {
    auto& display = page.object.Add<CarCollectionStatsDisplay>();
    // The label and slider come in as references to the display's own fields, so assigning to them
    // here fills in the display. Passing copies would leave it with nothing to update.
    const auto addKind = [&](const Words& name, const char* valueName, Ref<Label>& text, Ref<Slider>& slider) {
        SceneObject& group = Paint(Column(page, {.name = valueName, .gap = SmallGap, .padding = Vec2(Gap)}), Sunken);
        text = StatLine(group, name, {.name = "Count"});
        slider = ProgressBar(group, {.name = "Share"});
    };
    addKind("Profile.Cars.All", "AllCars", display.allCarsText, display.allCarsSlider);
    addKind("Profile.Cars.Premium", "PremiumCars", display.premiumCarsText, display.premiumCarsSlider);
    addKind("Profile.Cars.Collectible", "CollectibleCars", display.collectibleCarsText, display.collectibleCarsSlider);
    addKind("Profile.Cars.Researchable", "ResearchableCars", display.researchableCarsText,
            display.researchableCarsSlider);
}

}  // namespace

void AddProfile(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Profile", "Profile.Title", WindowSize::Large);
    OpensOnClick(home.bar.profileButton, window.root);
    SceneObject& columns = Row(window.body, {.flex = Fill, .gap = LargeGap, .align = Align::Stretch});

    // On the window rather than on the avatar page, so that it doesn't go inactive when another
    // tab is chosen.
    auto& avatars = window.root.Add<AvatarSelector>();
    avatars.selectedAvatarImageHangar = home.bar.avatar;
    AddIdentity(columns, home.player, avatars);

    SceneObject& right = Column(columns, {.name = "Details", .flex = Fill});
    SceneObject& tabs = TabBar(right);
    SceneObject& pages = Area(right, {.name = "Pages", .flex = Fill});
    // Adds a tab and its page together. The pages all fill one area and would overlap, so each is
    // shown only while its tab is on. The order of the calls sets the order of the tabs: avatars,
    // cars, boxes.
    const auto page = [&](const Words& tab, std::string name) -> SceneObject& {
        SceneObject& content = Column(pages, {.name = std::move(name), .flex = Fill});
        ShowWhileOn(Tab(tabs, tab, {.flex = Wide}), content);
        return content;
    };

    const ListParts grid = ScrollGrid(page("Profile.Tab.Avatars", "Avatars"), AvatarCell, "Profile.Avatars.Empty",
                                      {.gap = Gap, .justify = Align::Center});
    avatars.avatarButtonTemplate = AvatarButton;
    avatars.avatarButtonParent = grid.content;

    AddCollection(page("Profile.Tab.Cars", "Collection"));

    SceneObject& boxes = page("Profile.Tab.Boxes", "Boxes");
    const ListParts rows = ScrollColumn(boxes, "Profile.Boxes.Empty", {.gap = SmallGap});
    // Belongs to the page, while the rows it is given a function for go into the list's content.
    auto& spawner = boxes.Add<ContainerStatsSpawner>();
    spawner.containerStatTemplate = ContainerRow;
    spawner.containerParent = rows.content;
}
