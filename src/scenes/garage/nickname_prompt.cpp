/*
 * Builds the nickname pop-up and connects PlayerManager both to it and to the nickname, avatar and
 * profile button of the top bar. The manager exists before this runs and only receives references
 * here; the checking and saving of the name is its own work.
 */
#include "engine/text/translations.h"
#include "player/player_manager.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_screens.h"

using namespace engine;
using namespace theme;

// The player's own words are shown as they stand: no label of the theme reads markup.
void AddNicknamePrompt(GarageHome& home) {
    // Open until the server takes a nickname; nothing else closes it.
    const WindowPartsWithoutClose window = ModalWindowWithoutClose(home.PopupSlot(Popup::Nickname), "SetNickname",
                                                                   "Garage.SetNickname.Title", WindowSize::Small);
    Icon(Row(window.body, {.justify = Align::Center}), "profile", {.size = Vec2(LargeIcon)}, BrightAccent);
    Text(window.body, "Garage.SetNickname.Text", Body.Wrapped().Centered());
    TextField& field = InputField(window.body, "Garage.SetNickname.Placeholder", {.name = "NicknameInput"});
    // The fixed height keeps room for an error, so the button below doesn't jump when one appears.
    Label& error =
        Text(window.body, "", Caption.Wrapped().Centered().Colored(Bad), {.name = "NicknameError", .size = {0, 48}});
    Button& submit = PrimaryButton(Row(window.body, {.justify = Align::Center}), "Garage.SetNickname.Confirm",
                                   {.name = "SubmitNickname", .size = {300, ThumbSize}});

    PlayerManager& player = home.player;
    player.setNicknameWindow = window.root;
    player.nicknameInputField = field;
    player.submitNicknameButton = submit;
    player.errorText = error;
    // The submitted text is ignored because SaveNickname takes none; the manager has been given
    // the field itself.
    field.Submitted.Subscribe(&player, [&player](const std::string&) { player.SaveNickname(); });

    Label& nickname = home.bar.nickname;
    nickname.text = nickname.Service<Translations>().Translate("Garage.SetNickname.Unnamed");
    player.nicknameHangarText = nickname;
    player.nicknameHangarButton = WidgetOf(home.bar.profileButton);
    // Takes the label's direct parent, so wrapping the nickname in another object in the top bar
    // would change which widget the manager gets.
    player.nicknameHangarButtonContainerLayout = nickname.Object().Parent()->Get<Widget>();
    player.selectedAvatarImageHangar = home.bar.avatar;
}
