#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

// The read-only parts of the profile screen. Each refreshes whenever it is shown.

// Owned cars against the catalogue, in total and by kind.
class CarCollectionStatsDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> allCarsText;
    engine::Ref<engine::Label> premiumCarsText;
    engine::Ref<engine::Label> collectibleCarsText;
    engine::Ref<engine::Label> researchableCarsText;
    engine::Ref<engine::Slider> allCarsSlider;
    engine::Ref<engine::Slider> premiumCarsSlider;
    engine::Ref<engine::Slider> collectibleCarsSlider;
    engine::Ref<engine::Slider> researchableCarsSlider;

    void Start() override { UpdateCarStats(); }
    void OnEnable() override { UpdateCarStats(); }

    void UpdateCarStats();
    static void UpdateSlider(engine::Slider& slider, int playerCount, int totalCount);
};

// A row for each container of the catalogue, with how often the player has opened one.
class ContainerStatsSpawner : public engine::Component {
public:
    engine::Template containerStatTemplate;  // with the labels "Title" and "Value"
    engine::Ref<engine::SceneObject> containerParent;

    void OnEnable() override { SpawnContainerStats(); }

    void SpawnContainerStats();
};

class RaceStatsDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> totalRacesText;
    engine::Ref<engine::Label> winsText;
    engine::Ref<engine::Label> lossesText;
    engine::Ref<engine::Label> drawsText;
    engine::Ref<engine::Label> speedRecordText;

    void Start() override { UpdateRaceStats(); }
    void OnEnable() override { UpdateRaceStats(); }

    void UpdateRaceStats();
};

// The user id, for the player to quote to support.
class DeviceID : public engine::Component {
public:
    engine::Ref<engine::Label> deviceIdText;

    void Start() override { Show(); }
    void OnEnable() override { Show(); }

private:
    void Show();
};
