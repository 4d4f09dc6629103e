/*
 * Builds the item catalogue from a data file in two passes. The first fills one list per kind with
 * what each record holds by itself; the second turns the names of other items into links. The
 * links are addresses of list elements, so the lists must not grow once the second pass has begun.
 * A wrong field ends the reading through Fail, so callers get either a complete catalogue or none.
 */
#include "player/item_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "player/names.h"
#include "player/tier.h"
#include "vehicle/car_template.h"

using namespace engine;

namespace {

constexpr float SmallestDraw = 0.01f;  // a container draws no lower number, so a smaller chance alone never drops

// What a record holds by itself.

void ReadFields(const DataNode& node, Assets& assets, TankSO& tank) {
    tank.TankSprite = ReadAssetPath(node["TankSprite"], assets);
    node.ReadOptional("ImagePath", tank.ImagePath);
    node.ReadOptional("TankTier", tank.TankTier);
    node.ReadOptional("TankType", tank.TankType);
    node.ReadOptional("Flag", tank.Flag);
}

void ReadFields(const DataNode& node, Assets& assets, CurrencySO& currency) {
    currency.currencyIcon = ReadAssetPath(node["currencyIcon"], assets);
    node.ReadOptional("amount", currency.amount);
}

void ReadFields(const DataNode& node, Assets& assets, ContainerSO& container) {
    container.containerIcon = ReadAssetPath(node["containerIcon"], assets);
    node.ReadOptional("TankContainer", container.TankContainer);
}

void ReadFields(const DataNode& node, Assets& assets, CertificateSO& certificate) {
    certificate.certificateIcon = ReadAssetPath(node["certificateIcon"], assets);
}

void ReadFields(const DataNode& node, Assets& assets, BoosterSO& booster) {
    booster.boosterIcon = ReadAssetPath(node["boosterIcon"], assets);
    node.ReadOptional("amount", booster.amount);
}

std::string ReadTier(const DataNode& node) {
    const auto tier = node.As<std::string>();
    // The letters are checked before the value, so RomanToInteger only sees I, V and X. "XI"
    // passes the letter check but is 11 and fails the range.
    if (tier.empty() || tier.find_first_not_of("IVX") != std::string::npos || RomanToInteger(tier) > 10)
        node.Fail("must be a numeral from I to X");
    return tier;
}

std::string ReadCarType(const DataNode& node) {
    using namespace car_types;
    const auto type = node.As<std::string>();
    if (type != Researchable && type != Premium && type != Collectible)
        node.Fail(fmt::format("must be \"{}\", \"{}\" or \"{}\"", Researchable, Premium, Collectible));
    return type;
}

void ReadFields(const DataNode& node, Assets& assets, CarSO& car) {
    car.CarTemplate = Vantor::LoadCarTemplate(assets, ReadAssetPath(node["CarTemplate"], assets));
    car.Sprite = ReadAssetPath(node["Sprite"], assets);
    car.ShopSprite = ReadAssetPath(node["ShopSprite"], assets);
    car.Tier = ReadTier(node["Tier"]);
    car.Type = ReadCarType(node["Type"]);
    // Only a premium car must have a price, and it must be positive. For the other types the field
    // is not read and GoldPrice stays 0.
    if (car.Type == car_types::Premium) car.GoldPrice = ReadPositive(node["GoldPrice"]);
    node.ReadOptional("ImagePath", car.ImagePath);
    node.ReadOptional("Flag", car.Flag);
}

// Reads one list, where each member's key becomes a record's asset name. The type of the record
// selects the ReadFields overload, so a new kind needs an overload of its own.
template <class Record>
std::vector<Record> ReadRecords(const DataNode& list, Assets& assets) {
    std::vector<Record> records;
    for (const auto& [name, node] : list.Members()) {
        // The next emplace_back may move the records, so this reference is good for one round
        // only. That is also why no record may point at another yet.
        Record& record = records.emplace_back();
        // The key serves as both names, and "Name" then replaces only the one shown to the player.
        // The identity used in the save is always the key.
        record.name = record.Name = name;
        node.ReadOptional("Name", record.Name);
        node.ReadOptional("SubType", record.SubType);
        // An empty SubType in the data falls back to the default of the record's class, such as
        // "car" for a CarSO.
        if (record.SubType.empty()) record.SubType = Record().SubType;
        ReadFields(node, assets, record);
    }
    return records;
}

// What a record says of other records: read once they all exist.

template <class Record>
const Record* ReadNextInChain(const DataNode& node, std::string_view member, const AllItems& items) {
    // No such member means the chain ends here, and null says so.
    if (!node.Has(member)) return nullptr;
    // Two checks in a row: ReadItem fails on an unknown name, and the cast catches a known item of
    // another kind. A nextBooster of "Gold" exists but is a currency, so it fails with "must name
    // a booster".
    const auto* next = dynamic_cast<const Record*>(&ReadItem(node[member], items));
    if (!next) node[member].Fail(fmt::format("must name a {}", Record().SubType));
    return next;
}

// Finds each record's node again by its asset name, which is the key it was read from.
void ReadReferences(const DataNode& file, AllItems& items) {
    for (ContainerSO& container : items.containers)
        container.prizes = ReadPrizes(file["containers"][container.name]["prizes"], items);
    for (CertificateSO& certificate : items.certificates) {
        const DataNode node = file["certificates"][certificate.name];
        certificate.prizes = ReadPrizes(node["prizes"], items);
        certificate.nextCertificate = ReadNextInChain<CertificateSO>(node, "nextCertificate", items);
    }
    for (BoosterSO& booster : items.boosters) {
        const DataNode node = file["boosters"][booster.name];
        // The booster keeps just the name, but going through ReadItem proves that such an item
        // exists.
        if (node.Has("currency")) booster.currency = ReadItem(node["currency"], items).name;
        booster.nextBooster = ReadNextInChain<BoosterSO>(node, "nextBooster", items);
    }
}

// Code refers to these items by name, so a file without one of them is refused at start rather
// than failing later in play.
void CheckItemsNamedInCode(const DataNode& file) {
    const auto require = [](const DataNode& list, const char* name) {
        if (!list.Has(name)) list.Fail(fmt::format("must hold \"{}\"", name));
    };
    for (const char* currency : {items::Gold, items::Credits, items::FreeEXP}) require(file["currencies"], currency);
    require(file["containers"], items::StartBoxContainer);
    require(file["cars"], items::Fiastro);
}

}  // namespace

AllItems ReadAllItems(const DataNode& file, Assets& assets) {
    CheckItemsNamedInCode(file);
    AllItems items;
    items.tanks = ReadRecords<TankSO>(file["tanks"], assets);
    items.currencies = ReadRecords<CurrencySO>(file["currencies"], assets);
    items.containers = ReadRecords<ContainerSO>(file["containers"], assets);
    items.certificates = ReadRecords<CertificateSO>(file["certificates"], assets);
    items.boosters = ReadRecords<BoosterSO>(file["boosters"], assets);
    items.cars = ReadRecords<CarSO>(file["cars"], assets);
    // Has to follow all six lists. A prize may be any kind of item, so an earlier call would miss
    // names and keep addresses that further growth makes stale.
    ReadReferences(file, items);
    // Moving a vector leaves its elements where they are, so the links survive the return. A copy
    // would still point into the old lists.
    return items;
}

const DataAsset& ReadItem(const DataNode& name, const AllItems& items) {
    const DataAsset* item = items.Find(name.As<std::string>());
    if (!item) name.Fail(fmt::format("there is no item named \"{}\"", name.As<std::string>()));
    return *item;
}

std::vector<Prize> ReadPrizes(const DataNode& list, const AllItems& items) {
    std::vector<Prize> prizes;
    for (const DataNode& node : list.Items()) {
        Prize& prize = prizes.emplace_back();
        prize.item = &ReadItem(node["item"], items);
        prize.dropChance = node["dropChance"].As<float>();
        // Zero is accepted here; the check after the loop makes sure that some other prize can
        // drop.
        if (prize.dropChance < 0) node["dropChance"].Fail("must not be negative");
        if (node.Has("quantity")) prize.quantity = ReadPositive(node["quantity"]);
        node.ReadOptional("left", prize.left);
    }
    // Each chance is tested singly, not the sum: two prizes of 0.005 fail, while one of 0.25 is
    // enough for the whole list. An empty list fails too.
    if (std::ranges::none_of(prizes, [](const Prize& prize) { return prize.dropChance >= SmallestDraw; }))
        list.Fail("has no prize that can drop");
    return prizes;
}

std::string ReadAssetPath(const DataNode& path, const Assets& assets) {
    const auto text = path.As<std::string>();
    if (!assets.Exists(text)) path.Fail(fmt::format("the file assets/{} is missing", text));
    return text;
}

int ReadPositive(const DataNode& number) {
    // Zero is refused as well, so prices and prize quantities start at 1.
    if (number.As<int>() <= 0) number.Fail("must be more than 0");
    return number.As<int>();
}
