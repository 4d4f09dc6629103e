#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What upgrades cost, and how the modules are shown.
struct UpgradeData {
    enum class Module { Body, Tires, Transmission, Engine, Turbo, Intake, Nitrous };

    static constexpr std::array Modules = {Module::Body,  Module::Tires,  Module::Transmission, Module::Engine,
                                           Module::Turbo, Module::Intake, Module::Nitrous};
    static constexpr int MaxLevel = 5;

    // Index L of either list is the price of going from level L to L + 1.
    struct UpgradeCost {
        int tierLevel = 0;
        Module moduleType = Module::Body;
        std::vector<int> stageCashCosts;
        std::vector<int> stageGoldCosts;
    };

    struct ModuleInfo {
        Module moduleType = Module::Body;
        std::string icon;
        std::string moduleName;
        std::string moduleDescription;
    };

    // "Body", "Tires" and so on.
    static std::string_view NameOf(Module module);

    // The first row that matches, or null.
    const UpgradeCost* FindCost(Module module, int tierLevel) const;
    const ModuleInfo* FindInfo(Module module) const;

    std::vector<UpgradeCost> upgradeCosts;
    std::vector<ModuleInfo> moduleInfos;
};

// The module levels of one owned car, 0 to UpgradeData::MaxLevel. The fields are named as in the save.
struct CarUpgradeData {
    int& operator[](UpgradeData::Module module);
    int operator[](UpgradeData::Module module) const;
    bool operator==(const CarUpgradeData&) const = default;

    int b = 0;   // Body
    int t = 0;   // Tires
    int tr = 0;  // Transmission
    int e = 0;   // Engine
    int tu = 0;  // Turbo
    int i = 0;   // Intake
    int n = 0;   // Nitrous
};
