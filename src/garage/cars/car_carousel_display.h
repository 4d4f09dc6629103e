#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

struct CarSO;

// The row of owned cars. It keeps one of them chosen, shows that one in the workshop, and sells it.
// It follows the store even while its cards are hidden.
class CarCarouselDisplay : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnPoint;  // the preview car becomes its child
    engine::Ref<engine::SceneObject> currentSpawnedCar;
    engine::Template CarCardTemplate;
    engine::Ref<engine::SceneObject> carouselParent;  // inside a horizontal scroll view
    engine::Template noCarsCardTemplate;

    // The button that confirms a sale, and its price.
    engine::Ref<engine::SceneObject> SellCarButtonObject;
    engine::Ref<engine::SceneObject> SellCarSilverIcon;
    engine::Ref<engine::SceneObject> SellCarGoldIcon;
    engine::Ref<engine::Label> SellCarPrice;

    // The button that asks for that confirmation. It is hidden while only one car is owned.
    engine::Ref<engine::SceneObject> PreSellCarButtonObject;
    engine::Ref<engine::SceneObject> PreSellCarSilverIcon;
    engine::Ref<engine::SceneObject> PreSellCarGoldIcon;
    engine::Ref<engine::Label> PreSellCarPrice;

    engine::Ref<engine::Button> lastSelectedCarButton;
    engine::Ref<engine::SceneObject> battleButtonObject;  // optional

    void Start() override;

    void UpdateCarCarousel();
    void OnCarCardClick(const CarSO& carSO, engine::Button& carButton);
    // Does nothing for a car that is not owned.
    void SellCar(std::string carFileName, std::string currencyType, int amount);
    void CarSpawn(const CarSO& carSO, engine::Vec3 spawnPosition, engine::Quat spawnRotation);

    void SaveLastSelectedCar(const std::string& carName);
    std::string LoadLastSelectedCar() const;

    engine::Task<> ScrollToCardNextFrame(engine::Ref<engine::SceneObject> cardTransform);
    void ScrollToCard(const engine::Ref<engine::SceneObject>& cardTransform);

private:
    void AddCard(const CarSO& car, bool chosen);
    void ReleaseChosenCard();
    void OfferSale(const CarSO& car);
};
