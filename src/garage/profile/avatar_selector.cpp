/*
 * Builds a button for each avatar in the list, then selects the one whose name is stored in the
 * preferences. Loading and clicking both end in OnAvatarSelected, which sets the pictures, stores
 * the name and moves the selection frame. The buttons have to be built first, since loading
 * searches them for the one to highlight.
 */
#include "garage/profile/avatar_selector.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "player/catalogue.h"

using namespace engine;

namespace {

constexpr std::string_view PicturePath = "Avatar_Mask/PlayerAvatar";

Image& PictureOf(const SceneObject& button) {
    return *Ref<Image>(Ref(button.Find(PicturePath))->Get<Image>());
}

}  // namespace

void AvatarSelector::Start() {
    PopulateAvatars();
    LoadSelectedAvatar();
}

const AvatarListSO& AvatarSelector::Avatars() const {
    return avatarList ? *avatarList : Service<Catalogue>().avatarList;
}

void AvatarSelector::PopulateAvatars() {
    for (const Item& avatar : Avatars().avatars) {
        SceneObject& button = Instantiate(avatarButtonTemplate, *avatarButtonParent);
        avatarButtons.emplace_back(button);
        PictureOf(button).picture = avatar.icon;
        // The root image is the selection frame, so a new button starts without it until
        // HighlightSelectedAvatar turns it on.
        button.Get<Image>()->SetEnabled(false);
        // The handler holds a reference to the entry in the list itself, not a copy, so the list
        // must stay in place for as long as the buttons can be clicked.
        button.Get<Button>()->Clicked.Subscribe(this, [this, &button, &avatar] { OnAvatarSelected(&button, avatar); });
    }
}

void AvatarSelector::LoadSelectedAvatar() {
    const std::vector<Item>& avatars = Avatars().avatars;
    // The list needs at least one avatar, as its first entry is the fallback both here and for a
    // stored name that is no longer found.
    const std::string name = Service<Preferences>().GetString(avatarPrefKey, avatars.front().name);
    const auto chosen = std::ranges::find(avatars, name, &Item::name);
    const Item& avatar = chosen == avatars.end() ? avatars.front() : *chosen;
    const auto shown = std::ranges::find_if(avatarButtons, [&](const Ref<SceneObject>& button) {
        // A button does not carry its avatar's name, so it is recognised by the icon that
        // PopulateAvatars gave it.
        return button && PictureOf(*button).picture == avatar.icon;
    });
    SceneObject* button = shown == avatarButtons.end() ? nullptr : shown->Get();
    if (!button && !avatarButtons.empty()) button = avatarButtons.front().Get();
    OnAvatarSelected(button, avatar);
}

void AvatarSelector::OnAvatarSelected(SceneObject* selectedButton, const Item& avatar) {
    selectedAvatar = &avatar;
    if (selectedAvatarImageProfile) selectedAvatarImageProfile->picture = avatar.icon;
    if (selectedAvatarImageHangar) selectedAvatarImageHangar->picture = avatar.icon;
    Preferences& preferences = Service<Preferences>();
    preferences.SetString(avatarPrefKey, avatar.name);
    preferences.Save();
    if (selectedButton) HighlightSelectedAvatar(*selectedButton);
}

void AvatarSelector::HighlightSelectedAvatar(const SceneObject& selectedButton) {
    for (const Ref<SceneObject>& button : avatarButtons) {
        // Comparing addresses turns the frame on for the selected button and off for the others in
        // one pass, so the previous choice need not be remembered.
        if (button) button->Get<Image>()->SetEnabled(button.Get() == &selectedButton);
    }
}
