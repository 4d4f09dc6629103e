/*
 * Drives the inventory, selected car and booster managers without the garage's widgets. The
 * fixture records the inventory's events in one string, so tests can compare their order, and
 * Crash rebuilds the managers from the preferences that were saved. A test usually changes
 * something, checks the events and warnings, crashes, and compares what was loaded again. The
 * booster tests add the link between the two stores: an active booster needs at least one piece
 * left in the inventory.
 */
#include <gmock/gmock.h>

#include <climits>

#include "player/booster_manager.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "player/selected_car_manager.h"
#include "scenes/managers.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The item must exist and be of the requested kind: casting to a reference throws std::bad_cast if
// it is another.
template <class Record>
const Record& Find(const char* name) {
    return dynamic_cast<const Record&>(*ItemManager::Instance->GetItemByFileName(name));
}

// Subscribes before any manager is created, which works because the events are static members. The
// fixture is itself the listener, so its subscriptions do not depend on a manager and still record
// after a Crash.
class Inventory : public testing::Test, public Tracked {
protected:
    Inventory() {
        InventoryManager::OnCurrencyChanged.Subscribe(this, [this] { events += "currency "; });
        InventoryManager::OnCarsChanged.Subscribe(this, [this] { events += "cars "; });
        InventoryManager::OnNewItemsAdded.Subscribe(this, [this] { events += "new "; });
    }

    // Only what reached the disk is there afterwards.
    void Crash() {
        game.RestartWithoutQuitting();
        // The restarted game gets its managers by hand, and they read the saved preferences as
        // they come up.
        AddManagers(game.Scene());
    }

    TestGame game;
    std::string events;
};

TEST_F(Inventory, AddingSavesAndAnnouncesEachKindItsOwnWay) {
    // The count of new items is a running total that outlives each crash: boxes, certificates and
    // boosters raise it by 3 to reach 9, while gold, Dustcrawler and the unknown name leave it
    // alone. An unknown name is stored and scheduled for sync like the others.
    const struct {
        const char* item;
        const char* events;
        int newItems;
    } cases[] = {{"Gold", "currency ", 0},   {"StartBoxContainer", "new ", 3}, {"BronzeCertificate", "new ", 6},
                 {"ExpBooster1", "new ", 9}, {"Dustcrawler", "", 9},           {"NoSuchThing", "", 9}};
    game.OpenManagersOnly();
    Counts expected;
    for (const auto& c : cases) {
        game.Inventory().AddItem(c.item, 3);
        // Takes the events and empties the string, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(events, ""), c.events) << c.item;
        EXPECT_TRUE(game.Inventory().isSyncScheduled()) << c.item;

        Crash();
        expected[c.item] = 3;
        EXPECT_EQ(game.Inventory().inventory, expected);
        EXPECT_EQ(game.Prefs().GetInt(prefs::NewInventoryItemsCount), c.newItems) << c.item;
    }
}

// Amounts do not matter for cars: adding 5 gives one Marlow, and removing 0 takes the Fiastro
// away. The second removal finds no car and just warns, hence three events for four calls. The
// Fiastro taken back at the end has lost its e = 4, and none of this schedules a sync.
TEST_F(Inventory, ACarIsTakenOnceAndGivenUpWithItsUpgrades) {
    game.OpenManagersOnly({.cars = {{"Fiastro", {.e = 4}}}});
    game.Inventory().AddItem("Marlow", 5);
    game.Inventory().RemoveItem("Fiastro", 0);
    game.Inventory().RemoveItem("Fiastro", 1);
    game.Inventory().AddItem("Fiastro", 1);

    EXPECT_EQ(events, "cars cars cars ");
    EXPECT_THAT(game.log.Warnings(), ElementsAre("Машина Fiastro не найдена в инвентаре машин."));
    EXPECT_FALSE(game.Inventory().isSyncScheduled());
    Crash();
    EXPECT_EQ(game.Inventory().cars, (OwnedCars{{"Marlow", {}}, {"Fiastro", {}}}));
    EXPECT_THAT(game.Inventory().inventory, IsEmpty());
}

TEST_F(Inventory, ADuplicateCarIsPaidForBeforeItIsAnnounced) {
    game.OpenManagersOnly({.cars = {{"Solarch", {.n = 5}}, {"Kessaro", {}}}});
    game.Inventory().AddItem("Kessaro", 1);
    std::string newestNotice;
    // Reads the notice from inside the event, so it has to be listed, newest first, before the
    // cars are announced.
    InventoryManager::OnCarsChanged.Subscribe(
        this, [&] { newestNotice = game.Inventory().GetAllCompensationMessages().front().message; });
    // Pays once although two are added: 1750 gold. The owned car keeps its upgrades.
    game.Inventory().AddItem("Solarch", 2);

    EXPECT_EQ(events, "currency cars currency cars ");
    EXPECT_EQ(newestNotice, "Компенсация за машину Solarch в 1,750 Gold");
    EXPECT_EQ(game.Inventory().inventory, (Counts{{"Credits", 275'000}, {"Gold", 1750}}));
    EXPECT_EQ(game.Inventory().cars.at("Solarch").n, 5);
}

// A pair without a price gives "Unknown" and 0. The tier must be in upper case, whereas the kind
// "Premium" is still paid in credits. A higher tier need not pay more: a collectible of tier V
// brings 7500 gold, one of tier VI 1750.
TEST(Compensation, FollowsKindAndTier) {
    const struct {
        const char* tier;
        const char* type;
        InventoryItem paid;
    } cases[] = {{"V", "collectible", {"Gold", 7500}},   {"VI", "collectible", {"Gold", 1750}},
                 {"vi", "collectible", {"Unknown", 0}},  {"V", "premium", {"Credits", 2'750'000}},
                 {"VI", "premium", {"Unknown", 0}},      {"IV", "researchable", {"Credits", 500'000}},
                 {"II", "Premium", {"Credits", 250'000}}};
    for (const auto& c : cases) EXPECT_EQ(InventoryManager::Compensation(c.tier, c.type), c.paid) << c.tier << c.type;
}

TEST_F(Inventory, CountsTheCatalogueCarsOfAKindOwnedOrNot) {
    game.OpenManagersOnly({.cars = {}});
    const auto total = [this](const char* type) { return game.Inventory().GetTotalCarsCount(type); };
    const int premium = total("premium");
    EXPECT_GT(premium, 0);
    // The three kinds add up to the whole catalogue, so a car of some other kind would fail here.
    EXPECT_EQ(premium + total("researchable") + total("collectible"),
              static_cast<int>(ItemManager::Instance->allItems->cars.size()));
    EXPECT_EQ(total("Premium"), 0);

    game.Inventory().AddItem("Brisko", 1);  // a premium car
    EXPECT_EQ(total("premium"), premium);
}

// Credits go from 300 to 200. Gold would fall to -200, so its entry is erased, not kept at zero;
// the last removal then finds nothing, warns and sends no event.
TEST_F(Inventory, RemovingNeverLeavesACountAtOrBelowZero) {
    game.OpenManagersOnly({.items = {{"Gold", 300}, {"Credits", 300}}});
    game.Inventory().RemoveItem("Credits", 100);
    game.Inventory().RemoveItem("Gold", 500);
    game.Inventory().RemoveItem("Gold", 1);

    EXPECT_EQ(events, "currency currency ");
    EXPECT_THAT(game.log.Warnings(), ElementsAre("Предмет не найден в инвентаре: Gold"));
    Crash();
    EXPECT_EQ(game.Inventory().inventory, (Counts{{"Credits", 200}}));
}

TEST_F(Inventory, CountsSaturate) {
    game.OpenManagersOnly({.items = {{"Gold", INT_MAX - 1}, {"Credits", 5}}});
    game.Inventory().AddItem("Gold", 100);
    // Removing a negative amount adds it. INT_MIN has no positive counterpart in an int, so the
    // sum 5 + 2^31 has to be worked out in a wider type or capped beforehand.
    game.Inventory().RemoveItem("Credits", INT_MIN);
    EXPECT_EQ(game.Inventory().inventory, (Counts{{"Gold", INT_MAX}, {"Credits", INT_MAX}}));
}

TEST_F(Inventory, ReadsWhatItCanOfTheSave) {
    // Values out of range are brought into it (b from 99 to 5, t from -1 to 0) and unknown keys
    // are ignored. A car that is not an object spoils the whole save, so the Marlow beside it is
    // lost too. A null is an empty save and no error.
    const struct {
        const char* text;
        OwnedCars cars;
        bool isError;
    } cases[] = {{"null", {}, false},
                 {R"({"Marlow": {"b": 99, "t": -1, "e": 2, "paint": "red"}})", {{"Marlow", {.b = 5, .e = 2}}}, false},
                 {R"({"Marlow": {"b": 1}, "Fiastro": 3})", {}, true},
                 {"[]", {}, true},
                 {"{\"Mar", {}, true}};
    for (const auto& c : cases) {
        game.Prefs().SetString(prefs::Cars, c.text);
        // Without this the text would not reach the disk, and the crash would drop it.
        game.Prefs().Save();
        game.log.Clear();
        Crash();
        EXPECT_EQ(game.Inventory().cars, c.cars) << c.text;
        EXPECT_EQ(game.log.Errors().size(), c.isError ? 1u : 0u) << c.text;
    }
}

TEST_F(Inventory, TheManagersOutliveScenesAndTurnAwayASecondOfTheirKind) {
    game.OpenManagersOnly({.items = {{"Gold", 7}}});
    const Ref<InventoryManager> first = InventoryManager::Instance;
    SelectedCarManager::Instance->OnCarSelected.Subscribe(this, [this](const CarSO& car) { events += car.name; });
    SelectedCarManager::Instance->SetSelectedCar(Find<CarSO>("Marlow"));

    game.World().Scenes().Reload();
    game.Step();
    // Held by Ref, which turns false once the object is gone: the second manager takes its whole
    // object away with it.
    const Ref<SceneObject> second = game.Scene().AddChild("Second store");
    second->Add<InventoryManager>();
    // Selecting the same car announces it again, hence the name twice. It also shows that the
    // manager and the subscription outlived the reload.
    SelectedCarManager::Instance->SetSelectedCar(*SelectedCarManager::Instance->SelectedCar());

    EXPECT_FALSE(second);
    EXPECT_EQ(InventoryManager::Instance, first);
    EXPECT_EQ(first->GetCurrencyAmount("Gold"), 7);
    EXPECT_EQ(events, "MarlowMarlow");
}

// The helpers look up the manager at every call, so they work after a Crash has replaced it.
class Boosters : public Inventory {
protected:
    static BoosterManager& Manager() { return *BoosterManager::Instance; }
    static void Equip(const char* name) { Manager().EquipBooster(Find<BoosterSO>(name)); }
};

TEST_F(Boosters, OnePerSlotIsActiveAndEquippingToggles) {
    game.OpenManagersOnly({.items = {{"GoldBooster1", 1}, {"GoldBooster2", 1}, {"ExpBooster1", 1}}});
    // GoldBooster2 takes the gold slot from GoldBooster1, and GoldBooster3, which is not owned,
    // changes nothing. The experience booster sits in a slot of its own.
    for (const char* name : {"GoldBooster1", "ExpBooster1", "GoldBooster2", "GoldBooster3"}) Equip(name);
    Crash();
    EXPECT_EQ(game.Prefs().GetString("ActiveBoosters"),
              R"({"booster_freexp":"ExpBooster1","booster_gold":"GoldBooster2"})");
    EXPECT_EQ(Manager().GetActiveBooster("booster_gold"), "GoldBooster2");
    EXPECT_FALSE(Manager().IsBoosterActive("booster_gold", "GoldBooster1"));

    // Equipping the active booster switches it off.
    Equip("GoldBooster2");
    EXPECT_EQ(game.Prefs().GetString("ActiveBoosters"), R"({"booster_freexp":"ExpBooster1"})");
}

TEST_F(Boosters, UsingTheLastOneClearsItsSlot) {
    game.OpenManagersOnly({.items = {{"ExpBooster1", 2}}});
    Equip("ExpBooster1");
    Manager().UseBooster("booster_freexp");
    EXPECT_TRUE(Manager().IsBoosterActive("booster_freexp", "ExpBooster1"));
    Manager().UseBooster("booster_freexp");
    EXPECT_THAT(game.Inventory().inventory, IsEmpty());
    EXPECT_EQ(game.Prefs().GetString("ActiveBoosters"), "{}");
}

TEST_F(Boosters, OneSpentElsewhereIsDroppedWhenAskedAbout) {
    game.OpenManagersOnly({.items = {{"ExpBooster1", 3}, {"GoldBooster1", 3}}});
    for (const char* name : {"ExpBooster1", "GoldBooster1"}) {
        Equip(name);
        game.Inventory().RemoveItem(name, 3);
    }
    // Using a booster with none left clears no slot, so both entries are still there. The two
    // questions below each drop the stale entry they ask about and save the choice.
    Manager().UseBooster("booster_gold");
    EXPECT_EQ(Manager().activeBoosters.size(), 2u);

    EXPECT_EQ(Manager().GetActiveBooster("booster_gold"), std::nullopt);
    EXPECT_FALSE(Manager().IsBoosterActive("booster_freexp", "ExpBooster1"));
    EXPECT_EQ(game.Prefs().GetString("ActiveBoosters"), "{}");
}

TEST_F(Boosters, AnUnreadableChoiceCountsAsNone) {
    // Set before the managers open, since that is when the choice is read.
    game.Prefs().SetString("ActiveBoosters", "{oops");
    game.OpenManagersOnly();
    EXPECT_THAT(Manager().activeBoosters, IsEmpty());
    EXPECT_THAT(game.log.Errors(), ElementsAre(testing::HasSubstr("ActiveBoosters")));
}

}  // namespace
