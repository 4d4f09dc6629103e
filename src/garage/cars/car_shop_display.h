#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Image;
class Label;
class Toggle;
class Widget;
}  // namespace engine

struct CarSO;

// Lists the catalogue's cars under two groups of filters, and sells them.
// The level gate reads the level that the top bar calculated last.
class CarShopDisplay : public engine::Component {
public:
    // A toggle's object is named for the kind or the tier that it lets through, or "All".
    using FilterGroup = std::vector<engine::Ref<engine::Toggle>>;
    static constexpr char AllFilter[] = "All";

    engine::Template carCardTemplate;
    engine::Ref<engine::SceneObject> shopParent;
    engine::Template noCarsCardTemplate;
    FilterGroup typeFilters;
    FilterGroup tierFilters;

    engine::Ref<engine::SceneObject> carInfoWindow;
    engine::Ref<engine::Image> carInfoImage;
    engine::Ref<engine::Label> carInfoName;
    engine::Ref<engine::Label> carInfoPrice;
    engine::Ref<engine::SceneObject> goldIcon;  // its parent is the price row
    engine::Ref<engine::SceneObject> silverIcon;
    engine::Ref<engine::Button> buyCarButton;
    engine::Ref<engine::Label> howToGetText;  // rich text

    std::string goldIconSprite;
    std::string silverIconSprite;
    std::string checkmarkIconSprite;
    std::string containerIconSprite;

    int maxCarLevel = 0;  // the highest tier the player could buy when the list was built
    engine::Ref<engine::SceneObject> successWindow;
    engine::Ref<engine::Widget> RightBlockForRebuild;

    // The Credits that a researchable car costs, by tier.
    const std::map<int, int> carPricesByLevel = {
        {1, 250'000}, {2, 550'000}, {3, 1'500'000}, {4, 3'100'000}, {5, 5'500'000}};

    void Start() override;

    void UpdateShopDisplay();
    std::vector<const CarSO*> FilterCars(std::vector<const CarSO*> allCars) const;
    void OnTypeFilterChanged(const engine::Toggle& changedToggle) { OnFilterChanged(typeFilters, changedToggle); }
    void OnTierFilterChanged(const engine::Toggle& changedToggle) { OnFilterChanged(tierFilters, changedToggle); }
    void SetCarPriceOrStatus(engine::SceneObject& card, const CarSO& carData) const;

    void ShowCarInfoPopup(const CarSO& carData);
    // Tests neither the balance nor the level: the popup has.
    void BuyCar(const CarSO& carData, int price, const std::string& currencyType);

    // One line for each container and certificate that can drop the car of that display name.
    std::string GetContainersWithCar(const std::string& carName) const;

private:
    // The terms on which the player can have a car.
    struct Offer {
        enum class Kind { Owned, ForSale, NotSold };

        Kind kind;
        std::string currency;
        int price = 0;
        bool locked = false;  // by the player's level
    };

    Offer OfferFor(const CarSO& car) const;
    void AddCard(const CarSO& car);
    void OnFilterChanged(const FilterGroup& group, const engine::Toggle& changed);
    std::string StatusLine(const CarSO& car, const Offer& offer) const;
    void RefreshBadgeOf(const CarSO& car) const;
    std::string StatusText(std::string_view status) const;
};
