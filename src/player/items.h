#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// The records of everything the player can own. They are read-only while the game runs, and pictures are asset paths.

// An item's kind is the class of its record: ask with dynamic_cast.
struct DataAsset {
    virtual ~DataAsset() = default;

    std::string name;  // the asset name: the item's identity in the save, on the server and in all other data
};

// One entry of a drop table.
struct Prize {
    static constexpr int UnlimitedStock = 999;

    bool IsUnlimited() const { return left == UnlimitedStock; }

    const DataAsset* item = nullptr;
    float dropChance = 0;  // its weight in a draw
    int quantity = 1;
    int left = 1;  // its stock on a lottery board
};

struct CarSO : DataAsset {
    std::string Name;
    engine::Template CarTemplate;
    std::string Sprite;
    std::string ShopSprite;
    std::string ImagePath;
    std::string Tier;  // "I" to "X"
    int GoldPrice = 0;
    std::string Type;  // one of car_types
    std::string Flag;
    std::string SubType = "car";
};

struct TankSO : DataAsset {
    std::string Name;
    std::string TankSprite;
    std::string ImagePath;
    std::string TankTier;
    std::string TankType;
    std::string Flag;
    std::string SubType = "tank";
};

struct CurrencySO : DataAsset {
    std::string Name;
    std::string currencyIcon;
    int amount = 0;
    std::string SubType = "currency";
};

struct BoosterSO : DataAsset {
    std::string Name;
    std::string boosterIcon;
    std::string currency;  // the asset name of what it gives
    int amount = 0;
    std::string SubType = "booster";         // one of booster_slots; a booster with no slot is exchanged
    const BoosterSO* nextBooster = nullptr;  // what three of them merge into
};

struct CertificateSO : DataAsset {
    std::string Name;
    std::string certificateIcon;
    std::vector<Prize> prizes;
    std::string SubType = "certificate";
    const CertificateSO* nextCertificate = nullptr;  // what ten of them merge into
};

struct ContainerSO : DataAsset {
    std::string Name;
    std::string containerIcon;
    std::vector<Prize> prizes;
    std::string SubType = "container";
    bool TankContainer = false;  // draw from all prizes as one group, not from one group per SubType
};

// The catalogue's root. Its records point at each other, so it can be moved but not copied.
struct AllItems {
    AllItems() = default;
    AllItems(AllItems&&) = default;

    // The first record of that asset name, searching the lists in the order below.
    const DataAsset* Find(std::string_view name) const;

    std::vector<TankSO> tanks;
    std::vector<CurrencySO> currencies;
    std::vector<ContainerSO> containers;
    std::vector<CertificateSO> certificates;
    std::vector<BoosterSO> boosters;
    std::vector<CarSO> cars;
};

// A named picture.
struct Item {
    std::string name;
    std::string icon;
};
