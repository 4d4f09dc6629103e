/*
 * Rebuilds a row of cards from the inventory whenever its cars change, and puts one car through
 * the same path as a click. UpdateCarCarousel calls AddCard for each car, and the chosen card runs
 * OnCarCardClick at once, which renews the sale offer, the saved name, the selection and the
 * preview model. SellCar takes the car out of the store, pays for it and rebuilds the row.
 * lastSelectedCarButton and currentSpawnedCar carry the present choice from one click to the next.
 */
#include "garage/cars/car_carousel_display.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garage/cars/car_card.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/selected_car_manager.h"
#include "vehicle/car_template.h"

using namespace engine;

namespace {

constexpr char LastSelectedCarKey[] = "LastSelectedCar";

// Names whose lookup yields no CarSO are left out, so the result can be empty while the store has
// entries.
std::vector<const CarSO*> OwnedCarsByTier() {
    std::vector<const CarSO*> cars;
    for (const auto& [name, levels] : InventoryManager::Instance->cars) {
        if (const auto* car = dynamic_cast<const CarSO*>(ItemManager::Instance->GetItemByFileName(name)))
            cars.push_back(car);
    }
    car_card::SortByTier(cars);
    return cars;
}

}  // namespace

void CarCarouselDisplay::Start() {
    InventoryManager::OnCarsChanged.Subscribe(this, &CarCarouselDisplay::UpdateCarCarousel);
    UpdateCarCarousel();
}

void CarCarouselDisplay::UpdateCarCarousel() {
    carouselParent->DestroyChildren();
    const std::vector<const CarSO*> cars = OwnedCarsByTier();
    if (cars.empty()) {
        Instantiate(noCarsCardTemplate, *carouselParent);
        return PreSellCarButtonObject->SetActive(false);
    }

    const CarSO* chosen = SelectedCarManager::Instance->SelectedCar();
    // Cars are compared by address. With no selection, or after the selected car was sold, the
    // first car in tier order takes its place.
    if (std::ranges::find(cars, chosen) == cars.end()) chosen = cars.front();
    for (const CarSO* car : cars) AddCard(*car, car == chosen);

    StartTask(ScrollToCardNextFrame(carouselParent->Children().front().get()));
    // Must follow the loop: choosing a card made OfferSale show this button, and a sole car must
    // not be offered.
    PreSellCarButtonObject->SetActive(cars.size() > 1);
}

void CarCarouselDisplay::AddCard(const CarSO& car, bool chosen) {
    SceneObject& card = Instantiate(CarCardTemplate, *carouselParent);
    car_card::Fill(card, car, car.Sprite, car_card::CarouselTier);
    auto* button = card.Get<Button>();
    if (!button) return;
    button->Clicked.Subscribe(button, [self = Ref(this), &car, button] { self->OnCarCardClick(car, *button); });
    if (chosen) OnCarCardClick(car, *button);
}

void CarCarouselDisplay::OnCarCardClick(const CarSO& carSO, Button& carButton) {
    if (battleButtonObject) battleButtonObject->SetActive(true);
    ReleaseChosenCard();
    lastSelectedCarButton = carButton;
    // Blocks a second click on the chosen card until ReleaseChosenCard enables it again.
    carButton.interactable = false;

    OfferSale(carSO);
    SaveLastSelectedCar(carSO.name);
    SelectedCarManager::Instance->SetSelectedCar(carSO);
    CarSpawn(carSO, spawnPoint->Position(), spawnPoint->Rotation());
}

void CarCarouselDisplay::ReleaseChosenCard() {
    if (lastSelectedCarButton) lastSelectedCarButton->interactable = true;
    lastSelectedCarButton = nullptr;
}

void CarCarouselDisplay::OfferSale(const CarSO& car) {
    PreSellCarButtonObject->SetActive(true);
    const InventoryItem price = InventoryManager::Compensation(car.Tier, car.Type);
    SellCarPrice->text = PreSellCarPrice->text = Service<Culture>().Grouped(price.quantity);

    if (const bool gold = price.itemName == items::Gold; gold || price.itemName == items::Credits) {
        SellCarGoldIcon->SetActive(gold);
        PreSellCarGoldIcon->SetActive(gold);
        SellCarSilverIcon->SetActive(!gold);
        PreSellCarSilverIcon->SetActive(!gold);
    }

    if (auto* confirm = SellCarButtonObject ? SellCarButtonObject->Get<Button>() : nullptr) {
        // One confirm button serves every car; without this, a confirmation would also run the
        // sales of cars clicked earlier.
        confirm->Clicked.UnsubscribeAll();
        confirm->Clicked.Subscribe(this, [this, &car, price] { SellCar(car.name, price.itemName, price.quantity); });
    }
}

// The strings are copies, because the rebuild makes OfferSale replace the handler that supplied
// the currency name. A confirmation for a car already gone stops at the ownership test and pays
// nothing.
void CarCarouselDisplay::SellCar(std::string carFileName, std::string currencyType, int amount) {
    InventoryManager& store = *InventoryManager::Instance;
    if (!store.cars.contains(carFileName)) return;

    PreSellCarButtonObject->SetActive(false);
    ReleaseChosenCard();
    store.RemoveItem(carFileName, 1);
    store.AddItem(currencyType, amount);
    UpdateCarCarousel();
}

void CarCarouselDisplay::CarSpawn(const CarSO& carSO, Vec3 spawnPosition, Quat spawnRotation) {
    // Done before the template test, so a car without a template leaves no earlier model on show.
    if (currentSpawnedCar) currentSpawnedCar->Destroy();
    if (!carSO.CarTemplate) return LogWarning("There is no template for the car {}", carSO.Name);

    SceneObject& car = carSO.CarTemplate(*spawnPoint);
    car.SetPose(spawnPosition, spawnRotation);
    Vantor::ParkForDisplay(car);
    car.SetActive(true);
    currentSpawnedCar = car;
}

void CarCarouselDisplay::SaveLastSelectedCar(const std::string& carName) {
    Service<Preferences>().SetString(LastSelectedCarKey, carName);
    Service<Preferences>().Save();
}

std::string CarCarouselDisplay::LoadLastSelectedCar() const {
    return Service<Preferences>().GetString(LastSelectedCarKey);
}

// The reference is taken by value because the coroutine outlives the call. Another rebuild may
// destroy the card during the wait, hence the test after it.
Task<> CarCarouselDisplay::ScrollToCardNextFrame(Ref<SceneObject> cardTransform) {
    co_await EndOfFrame();
    if (!cardTransform) co_return LogWarning("Попытка прокрутки к уничтоженной карточке.");
    ScrollToCard(cardTransform);
}

void CarCarouselDisplay::ScrollToCard(const Ref<SceneObject>& cardTransform) {
    if (!cardTransform) return LogWarning("Попытка прокрутки к карточке, которая уже была уничтожена.");
    const auto* card = cardTransform->Get<Widget>();
    if (!card) return LogWarning("The card {} has no rectangle to scroll to.", cardTransform->name);
    auto* view = carouselParent->GetInParents<ScrollView>();
    if (!view) return LogWarning("carouselParent has no scroll view.");

    // With content 2000 wide, a view of 800 and a card 200 wide centred at 700, the left edge is
    // 600, the range 1200 and the position 0.5. A card near the end is clamped to 1, and content
    // that fits the view gives 0 without dividing.
    const float cardLeft = card->position.x - card->ActualSize().x * 0.5f;
    const float range = view->Content().ActualSize().x - WidgetOf(*view).ActualSize().x;
    view->SetNormalizedPosition(range > 0 ? Clamp01(cardLeft / range) : 0);
}
