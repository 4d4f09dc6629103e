/*
 * Creates the managers that outlive a scene, under the world's persistent root. One whose static
 * reference is already set is reused, so each scene can call these functions without checking
 * first.
 */
#include "scenes/managers.h"

#include "engine/scene/world.h"
#include "garage/music/music_player.h"
#include "player/booster_manager.h"
#include "player/catalogue.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/selected_car_manager.h"
#include "player/stats_manager.h"
#include "startup/localization_manager.h"

using namespace engine;

namespace {

// Outside the scene, which is still inactive: the manager is then there for whatever the scene builds next.
template <class Manager>
Manager& AddOnce(SceneObject& scene, const Ref<Manager>& instance, std::string name) {
    return instance ? *instance : scene.GetWorld().PersistentRoot().AddChild(std::move(name)).Add<Manager>();
}

}  // namespace

void AddManagers(SceneObject& scene) {
    AddLocalizer(scene);
    // The list is bound on every call, even when the manager already existed. It is a pointer into
    // the Catalogue service, so the catalogue must outlive the manager.
    AddOnce(scene, ItemManager::Instance, "ItemManager").allItems = &scene.GetWorld().Service<Catalogue>().allItems;
    AddOnce(scene, InventoryManager::Instance, "InventoryManager");
    AddOnce(scene, BoosterManager::Instance, "BoosterManager");
    AddOnce(scene, SelectedCarManager::Instance, "SelectedCarManager");
    AddOnce(scene, StatsManager::Instance, "StatsManager");
    AddMusicPlayer(scene);
}

void AddLocalizer(SceneObject& scene) {
    AddOnce(scene, LocalizationManager::instance, "LocalizationManager");
}

void AddMusicPlayer(SceneObject& scene) {
    if (MusicPlayer::instance) return;
    // Kept inactive until the playlist is filled, so that the player does not wake with an empty
    // one.
    SceneObject& object = scene.GetWorld().PersistentRoot().AddInactiveChild("MusicPlayer");
    object.Add<MusicPlayer>().playlist = {"music/pit_lane.ogg", "music/dust_devil.ogg", "music/night_shift.ogg"};
    object.SetActive(true);
}
