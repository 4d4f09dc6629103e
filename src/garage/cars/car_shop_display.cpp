/*
 * Turns the catalogue into a filtered list of cards and lets the player buy from a popup.
 * UpdateShopDisplay rebuilds the list at the start and after each filter change; OfferFor decides
 * for both the card's badge and the popup whether a car is owned, for sale or not sold.
 * ShowCarInfoPopup binds the buy button only when StatusLine finds no obstacle, and BuyCar then
 * moves the money and the car, redraws the one badge and announces the change. maxCarLevel is
 * shared state: OfferFor reads it, and only a rebuild renews it.
 */
#include "garage/cars/car_shop_display.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "garage/cars/car_card.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/player_manager.h"
#include "player/tier.h"

using namespace engine;

namespace {

constexpr Color Transparent{0, 0, 0, 0};
constexpr Color White;
constexpr Color OwnedText = Color::FromBytes(2, 255, 0, 40);
constexpr Color NotSoldText{0.5f, 0.5f, 0.5f, 1};
constexpr Color PriceTag = Color::FromBytes(214, 123, 11);
// 50 / 255 is about 0.2, so a locked price has the same colour at a fifth of the opacity.
constexpr Color LockedPriceTag = PriceTag.WithAlpha(50 / 255.0f);

bool IsAll(const Ref<Toggle>& toggle) {
    return toggle->Object().name == CarShopDisplay::AllFilter;
}

// A group restricts nothing until a toggle other than All is on. With toggles "I" and "II" on, the
// value "II" passes and "III" does not; with All alone on, or nothing, every value passes.
bool LetsThrough(const CarShopDisplay::FilterGroup& group, const std::string& value) {
    bool filters = false;
    for (const auto& toggle : group) {
        if (!toggle->IsOn() || IsAll(toggle)) continue;
        if (toggle->Object().name == value) return true;
        filters = true;
    }
    return !filters;
}

void SwitchAll(const CarShopDisplay::FilterGroup& group, bool on) {
    if (const auto all = std::ranges::find_if(group, IsAll); all != group.end()) (*all)->SetOn(on);
}

std::string InRed(const std::string& text) {
    return fmt::format("<color=#FF0000>{}</color>", text);
}

// Compares display names (Name), not the file names (name) under which the store keeps cars.
bool Drops(const std::vector<Prize>& prizes, const std::string& carName) {
    return std::ranges::any_of(prizes, [&](const Prize& prize) {
        const auto* car = dynamic_cast<const CarSO*>(prize.item);
        return car && car->Name == carName;
    });
}

}  // namespace

void CarShopDisplay::Start() {
    UpdateShopDisplay();
    for (const auto& toggle : typeFilters)
        toggle->ValueChanged.Subscribe(this, [this, toggle](bool) { OnTypeFilterChanged(*toggle); });
    for (const auto& toggle : tierFilters)
        toggle->ValueChanged.Subscribe(this, [this, toggle](bool) { OnTierFilterChanged(*toggle); });
}

void CarShopDisplay::UpdateShopDisplay() {
    shopParent->DestroyChildren();
    // Must precede AddCard, whose badges compare each researchable car's tier with this level.
    maxCarLevel = PlayerManager::Instance->GetMaxCarLevelForPlayer();

    std::vector<const CarSO*> cars;
    // The pointers go to the catalogue's own objects, and the click handlers of the cards keep
    // referring to them after this function ends.
    for (const CarSO& car : ItemManager::Instance->allItems->cars) cars.push_back(&car);
    car_card::SortByTier(cars);
    cars = FilterCars(std::move(cars));

    if (cars.empty()) Instantiate(noCarsCardTemplate, *shopParent);
    for (const CarSO* car : cars) AddCard(*car);
}

void CarShopDisplay::AddCard(const CarSO& car) {
    SceneObject& card = Instantiate(carCardTemplate, *shopParent);
    car_card::Fill(card, car, car.ShopSprite, car_card::ShopTier);
    SetCarPriceOrStatus(card, car);
    if (auto* button = card.Get<Button>())
        button->Clicked.Subscribe(button, [self = Ref(this), &car] { self->ShowCarInfoPopup(car); });
}

std::vector<const CarSO*> CarShopDisplay::FilterCars(std::vector<const CarSO*> allCars) const {
    // A car must pass both groups; within one group, a single matching toggle suffices.
    std::erase_if(allCars, [this](const CarSO* car) {
        return !LetsThrough(typeFilters, car->Type) || !LetsThrough(tierFilters, car->Tier);
    });
    return allCars;
}

// Each toggle switched here comes back through this function.
void CarShopDisplay::OnFilterChanged(const FilterGroup& group, const Toggle& changed) {
    // Switching All on clears the rest. Each of them comes back as off, finds All still on and
    // only rebuilds the list, so the recursion ends.
    if (changed.IsOn() && changed.Object().name == AllFilter) {
        for (const auto& other : group) {
            if (other != &changed) other->SetOn(false);
        }
    } else if (changed.IsOn()) {
        // All comes back as off here, but the changed toggle is on, so the branch below does not
        // switch All on again.
        SwitchAll(group, false);
    } else if (std::ranges::none_of(group, [](const auto& toggle) { return toggle->IsOn(); })) {
        // Turning off the last toggle brings All back, which also means that All cannot be
        // switched off by itself.
        SwitchAll(group, true);
    }
    UpdateShopDisplay();
}

CarShopDisplay::Offer CarShopDisplay::OfferFor(const CarSO& car) const {
    // Ownership comes first, so an owned car has no price or currency, whatever its type.
    if (InventoryManager::Instance->cars.contains(car.name)) return {Offer::Kind::Owned};
    if (car.Type == car_types::Researchable) {
        const int tier = RomanToInteger(car.Tier);
        const int price = carPricesByLevel.contains(tier) ? carPricesByLevel.at(tier) : 0;
        // With maxCarLevel 2, a tier III car is offered for 1,500,000 Credits but locked.
        return {Offer::Kind::ForSale, items::Credits, price, tier > maxCarLevel};
    }
    if (car.Type == car_types::Premium && car.GoldPrice > 0) return {Offer::Kind::ForSale, items::Gold, car.GoldPrice};
    return {Offer::Kind::NotSold};
}

void CarShopDisplay::SetCarPriceOrStatus(SceneObject& card, const CarSO& carData) const {
    const auto show = [&card](const std::string& icon, std::string text, Color textColor, Color background) {
        car_card::Part<Image>(card, car_card::Badge)->color = background;
        car_card::Part<Image>(card, car_card::BadgeIcon)->picture = icon;
        Label& label = *car_card::Part<Label>(card, car_card::BadgeText);
        label.text = std::move(text);
        label.color = textColor;
    };

    switch (const Offer offer = OfferFor(carData); offer.kind) {
        case Offer::Kind::Owned:
            return show(checkmarkIconSprite, StatusText("AlreadyInGarage"), OwnedText, Transparent);
        case Offer::Kind::NotSold:
            return show(containerIconSprite, StatusText("OnlyInContainers"), NotSoldText, Transparent);
        case Offer::Kind::ForSale:
            return show(offer.currency == items::Gold ? goldIconSprite : silverIconSprite,
                        Service<Culture>().Grouped(offer.price), White, offer.locked ? LockedPriceTag : PriceTag);
    }
}

void CarShopDisplay::ShowCarInfoPopup(const CarSO& carData) {
    const Offer offer = OfferFor(carData);
    const bool forSale = offer.kind == Offer::Kind::ForSale;

    carInfoImage->picture = carData.ShopSprite;
    carInfoName->text = carData.Name;
    goldIcon->Parent()->SetActive(true);
    // Owned and unsold cars have an empty currency, so both icons go off for them.
    goldIcon->SetActive(offer.currency == items::Gold);
    silverIcon->SetActive(offer.currency == items::Credits);
    carInfoPrice->text = forSale ? Service<Culture>().Grouped(offer.price) : "";
    howToGetText->text = StatusLine(carData, offer);

    buyCarButton->Object().SetActive(forSale);
    // An empty status line is the one permission to buy: StatusLine has then checked ownership,
    // level and balance.
    buyCarButton->interactable = howToGetText->text.empty();
    // The button is shared by all cars; a handler left from an earlier popup would buy that car as
    // well.
    buyCarButton->Clicked.UnsubscribeAll();
    if (buyCarButton->interactable)
        buyCarButton->Clicked.Subscribe(this,
                                        [this, &carData, offer] { BuyCar(carData, offer.price, offer.currency); });

    carInfoWindow->SetActive(true);
    RightBlockForRebuild->RebuildLayout();
}

// Why the car cannot be bought; empty when it can.
std::string CarShopDisplay::StatusLine(const CarSO& car, const Offer& offer) const {
    if (offer.kind == Offer::Kind::Owned) return InRed(StatusText("AlreadyHave"));
    if (offer.kind == Offer::Kind::NotSold) return StatusText("NotAvailable");
    // Tested before the balance, so a player who lacks both level and money is told of the level.
    if (offer.locked) {
        const int level = PlayerManager::Instance->GetRequiredPlayerLevelForCar(RomanToInteger(car.Tier));
        return InRed(fmt::format("{} {}", Service<Culture>().ToUpper(StatusText("ReqLevel")), level));
    }
    const bool affordable = InventoryManager::Instance->GetCurrencyAmount(offer.currency) >= offer.price;
    return affordable ? "" : InRed(StatusText("NotEnough"));
}

void CarShopDisplay::BuyCar(const CarSO& carData, int price, const std::string& currencyType) {
    InventoryManager& store = *InventoryManager::Instance;
    if (currencyType == items::Gold || currencyType == items::Credits) store.RemoveItem(currencyType, price);
    store.AddItem(carData.name, 1);

    successWindow->SetActive(true);
    carInfoWindow->SetActive(false);
    // Needs AddItem done first, since OfferFor must now find the car in the store.
    RefreshBadgeOf(carData);
    InventoryManager::NotifyCarsChanged();
    LogInfo("Автомобиль куплен: {} за {}", carData.Name, currencyType);
}

// Finds the card by its displayed name and does nothing when the filters hide the car. Spending
// money alters no other badge, because OfferFor does not read the balance.
void CarShopDisplay::RefreshBadgeOf(const CarSO& car) const {
    for (const auto& card : shopParent->Children()) {
        const auto* name = car_card::Part<Label>(*card, car_card::Name);
        if (name && name->text == car.Name) return SetCarPriceOrStatus(*card, car);
    }
}

std::string CarShopDisplay::StatusText(std::string_view status) const {
    return Service<Translations>().Translate(fmt::format("CarShop.CarStatus.{}", status));
}

std::string CarShopDisplay::GetContainersWithCar(const std::string& carName) const {
    const ItemManager* catalogue = ItemManager::Instance.Get();
    if (!catalogue || !catalogue->allItems) {
        LogError("ItemManager or allItems is not initialized.");
        return "Ошибка: данные не инициализированы.";
    }

    std::vector<std::string> names;
    // Serves both lists. A source with several matching prizes still adds one line, as Drops stops
    // at the first match.
    const auto collect = [&](const auto& sources) {
        for (const auto& source : sources) {
            if (Drops(source.prizes, carName)) names.push_back(catalogue->GetDisplayName(&source));
        }
    };
    collect(catalogue->allItems->containers);
    collect(catalogue->allItems->certificates);
    return names.empty() ? "Car not found in any containers" : fmt::to_string(fmt::join(names, "\n"));
}
