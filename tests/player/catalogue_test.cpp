/*
 * Builds the catalogue from the shipped assets and from copies with one value changed. The changed
 * copies show that loading stops with a FatalError naming the file and the path to the field, or
 * that a value is repaired. The shipped data is then checked as a whole: names, pictures, promo
 * prizes, ways to get and sell cars, and the pace of the first hour. Those checks go through
 * ItemManager, whose fallback answers for an unknown item are tested here as well.
 */
#include "player/catalogue.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "player/item_manager.h"
#include "player/level_table.h"
#include "player/tier.h"
#include "server/server_config.h"
#include "support/test_game.h"

using namespace engine;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The shipped assets with one value of one catalogue file replaced.
class ChangedAssets {
public:
    // Copies the data folder, because one of its files is rewritten, and links the large read-only
    // folders, so that paths to pictures, models and sounds still lead to real files.
    ChangedAssets(const std::string& file, const std::string& pointer, const Json& value) {
        const Assets shipped(Assets::FindFolder());
        fs::copy(shipped.FullPath("data"), assets.FullPath("data"), fs::copy_options::recursive);
        for (const char* folder : {"images", "models", "sounds"})
            fs::create_directory_symlink(shipped.FullPath(folder), assets.FullPath(folder));
        Json document = ParseJson(shipped.Read("data/catalogue/" + file));
        // Indexing by a JSON pointer creates what is not there, so a case can add a record, such
        // as a tank, as well as replace a value.
        document[Json::json_pointer(pointer)] = value;
        folder_.Write("data/catalogue/" + file, CompactJson(document));
    }

private:
    // Declared before the assets, which are built from its path; members are initialised in order
    // of declaration.
    TempFolder folder_;

public:
    Assets assets{folder_.Path()};
};

TEST(Catalogue, NamesTheFileAndFieldOfWhatIsWrong) {
    // The pointer /prizes/1/item is reported as prizes[1].item, both counted from zero. A fault
    // may be reported away from the changed line: giving price row 7 the tier level 9 is noticed
    // as missing Body prices for tier II, the tier it left. Complaints that end early stop before
    // wording the test does not fix.
    const struct {
        const char* file;
        const char* pointer;
        Json value;
        const char* complaint;
    } cases[] = {
        {"items.json", "/containers/RacerContainer/prizes/1/item", "Glod",
         "containers.RacerContainer.prizes[1].item: there is no item named \"Glod\""},
        {"items.json", "/containers/RacerContainer/prizes", ParseJson(R"([{"item": "Gold", "dropChance": 0}])"),
         "containers.RacerContainer.prizes: has no prize that can drop"},
        {"items.json", "/cars/Marlow/ShopSprite", "images/none.png", "cars.Marlow.ShopSprite: the file"},
        {"items.json", "/cars/Marlow/Tier", "2", "cars.Marlow.Tier: must be a numeral"},
        {"items.json", "/cars/Marlow/Type", "Premium", "cars.Marlow.Type: must be"},
        {"items.json", "/boosters/ExpBooster1/nextBooster", "Gold", "boosters.ExpBooster1.nextBooster: must name a"},
        {"items.json", "/currencies", Json::object(), "currencies: must hold \"Gold\""},
        {"upgrades.json", "/upgradeCosts/7/tierLevel", 9, "upgradeCosts: has no Body prices for tier II"},
        {"upgrades.json", "/upgradeCosts/3/stageGoldCosts", {1, 2, 3, 4}, "upgradeCosts[3].stageGoldCosts: needs 5"},
        {"level_rewards.json", "/rewards/0/rewardName", "gold", "rewards[0].rewardName: there is no item"},
        {"avatars.json", "/avatars", Json::array(), "avatars: needs at least one"},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so one fault does not hide the next.
        ChangedAssets changed(c.file, c.pointer, c.value);
        EXPECT_THAT([&] { const Catalogue catalogue(changed.assets); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(fmt::format("{}: {}", c.file, c.complaint))));
    }
}

// An empty SubType becomes the plain "booster", while the booster it links to through nextBooster
// keeps the slot from its own record.
TEST(Catalogue, RestoresAnEmptySubTypeAndKeepsASlot) {
    ChangedAssets changed("items.json", "/boosters/ExpBooster1/SubType", "");
    const Catalogue catalogue(changed.assets);
    const auto& emptied = dynamic_cast<const BoosterSO&>(*catalogue.allItems.Find("ExpBooster1"));
    EXPECT_EQ(emptied.SubType, "booster");
    EXPECT_EQ(emptied.nextBooster->SubType, "booster_freexp");
}

TEST(Catalogue, ASharedNameResolvesToTheKindSearchedFirst) {
    // The shipped Marlow is a car, so after this change two records share the name and the tank is
    // the one found. The temporary Catalogue below lasts until the end of its full expression,
    // long enough for the cast; the pointer must not be kept.
    ChangedAssets changed("items.json", "/tanks/Marlow", {{"TankSprite", "images/items/dustcrawler.svg"}});
    EXPECT_TRUE(dynamic_cast<const TankSO*>(Catalogue(changed.assets).allItems.Find("Marlow")));
}

TEST(ItemManager, FindsNamesAndPicturesItems) {
    TestGame game({.language = "ru"});
    game.OpenManagersOnly();
    const ItemManager& manager = *ItemManager::Instance;
    const DataAsset* car = manager.GetItemByFileName("Fiastro");

    EXPECT_EQ(manager.GetDisplayName(manager.GetItemByFileName("Credits")), "Кредиты");
    EXPECT_EQ(manager.GetDisplayName(car), "Fiastro");
    EXPECT_EQ(manager.GetItemSprite(car), "images/cars/fiastro_card.png");

    // Names are case-sensitive, so this finds no item. The lookup logs that, and its result can
    // still be passed on: the answers are "Unknown Item" and an empty picture path, the values by
    // which the check of the shipped items recognises a gap.
    const DataAsset* none = manager.GetItemByFileName("gold");
    EXPECT_TRUE(game.log.Has("Item not found: gold"));
    EXPECT_EQ(manager.GetDisplayName(none), "Unknown Item");
    EXPECT_EQ(manager.GetItemSprite(none), "");
}

class ShippedCatalogue : public testing::Test {
protected:
    ShippedCatalogue() { game.OpenManagersOnly(); }

    // What the level rewards have given by the time the player has that much experience.
    Counts RewardsBy(int experience) const {
        // A level counts once its experience is reached exactly, levels without a reward are
        // skipped, and rewards of the same item add up.
        Counts given;
        for (const auto& [level, row] : MakeLevelTable()) {
            const auto* reward = catalogue.levelRewards.GetRewardByLevel(level);
            if (reward && row.experience <= experience) given[reward->rewardName] += reward->rewardAmount;
        }
        return given;
    }

    TestGame game;
    // Initialised before the constructor's body opens the managers, so the Catalogue service must
    // exist as soon as TestGame is built. The order of these three members matters, as each is
    // taken from the one before.
    const Catalogue& catalogue = game.Service<Catalogue>();
    const AllItems& all = catalogue.allItems;
};

TEST_F(ShippedCatalogue, EveryItemHasANameAndAPicture) {
    const auto check = [](const auto& records) {
        for (const auto& record : records) {
            EXPECT_NE(ItemManager::Instance->GetDisplayName(&record), "Unknown Item");
            EXPECT_NE(ItemManager::Instance->GetItemSprite(&record), "");
        }
    };
    check(all.tanks), check(all.currencies), check(all.containers);
    check(all.certificates), check(all.boosters), check(all.cars);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());  // no term is missing

    const auto config = server::ServerConfig::Load(game.Service<Assets>().FullPath("data/server.json"));
    // The server names prizes by text, so a misspelt one would otherwise show up when a player
    // redeems the code.
    for (const auto& [code, promo] : config.promoCodes) EXPECT_TRUE(all.Find(promo.prize)) << code;
}

TEST_F(ShippedCatalogue, EveryCarCanBeHadAndSold) {
    std::set<const DataAsset*> inContainers;
    for (const ContainerSO& container : all.containers) {
        for (const Prize& prize : container.prizes) inContainers.insert(prize.item);
    }
    std::set<std::string> tiersSeen;
    for (const CarSO& car : all.cars) {
        const bool drivenByTheBot = tiersSeen.insert(car.Tier).second;
        EXPECT_EQ(car.Type == "researchable", drivenByTheBot && RomanToInteger(car.Tier) <= 5) << car.name;
        // Reads as "if collectible, then in some container".
        EXPECT_TRUE(car.Type != "collectible" || inContainers.contains(&car)) << car.name;
        EXPECT_GT(InventoryManager::Compensation(car.Tier, car.Type).quantity, 0) << car.name;
    }
}

// For a player who runs a race a minute in the first car and loses every second one.
TEST_F(ShippedCatalogue, ANewPlayerSoonHasAnUpgradeAContainerAndASecondCar) {
    constexpr int CreditsForABadDefeat = 1000;
    constexpr int ExperiencePerMinute = 95;

    EXPECT_LE(catalogue.upgradeData.FindCost(UpgradeData::Module::Tires, 1)->stageCashCosts[0], CreditsForABadDefeat);
    // Ten minutes give 950 experience, past the 750 that level 2 takes; the hour below gives 5700.
    EXPECT_TRUE(RewardsBy(10 * ExperiencePerMinute).contains("StartBoxContainer"));
    EXPECT_GE(CountOf(RewardsBy(60 * ExperiencePerMinute), "Gold"),
              dynamic_cast<const CarSO&>(*all.Find("Brisko")).GoldPrice);
}

// Lower case is accepted, and so are unusual forms: IIII adds up to 4 and VX is 10 - 5 = 5. One
// unknown character makes the whole numeral 0, as I? shows.
TEST(TierNumerals, ReadAsRomanNumbers) {
    const std::pair<const char*, int> cases[] = {{"", 0},     {"I", 1},    {"IV", 4}, {"VI", 6},  {"IX", 9},
                                                 {"xiv", 14}, {"IIII", 4}, {"VX", 5}, {"XL", 40}, {"I?", 0}};
    for (const auto& [numeral, value] : cases) EXPECT_EQ(RomanToInteger(numeral), value) << numeral;
}

}  // namespace
