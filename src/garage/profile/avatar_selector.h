#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "player/preference_keys.h"

struct AvatarListSO;
struct Item;

// The grid of avatars on the profile screen. The chosen one is kept under its name and shown on the profile screen and
// in the garage.
class AvatarSelector : public engine::Component {
public:
    const AvatarListSO* avatarList = nullptr;  // none: the catalogue's
    // Its root has an image, the selection frame, and a button; its child "Avatar_Mask/PlayerAvatar" has the picture.
    engine::Template avatarButtonTemplate;
    engine::Ref<engine::SceneObject> avatarButtonParent;
    engine::Ref<engine::Image> selectedAvatarImageProfile;
    engine::Ref<engine::Image> selectedAvatarImageHangar;
    const Item* selectedAvatar = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> avatarButtons;  // in avatar order
    static constexpr const char* avatarPrefKey = prefs::SelectedAvatar;

    void Start() override;

    void PopulateAvatars();
    // Also stores the choice, which is the first avatar when the stored one is not in the list.
    void LoadSelectedAvatar();
    // The button may be null.
    void OnAvatarSelected(engine::SceneObject* selectedButton, const Item& avatar);
    void HighlightSelectedAvatar(const engine::SceneObject& selectedButton);

private:
    const AvatarListSO& Avatars() const;
};
