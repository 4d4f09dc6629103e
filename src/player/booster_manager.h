#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "player/profile_data.h"

struct BoosterSO;

// Keeps the active booster of each slot, on this device only. The two queries clear a slot whose booster has run out.
class BoosterManager : public engine::Component {
public:
    static inline engine::Ref<BoosterManager> Instance;

    TextMap activeBoosters;  // asset names by slot

    void Awake() override;

    // Equipping the active booster again switches it off.
    void EquipBooster(const BoosterSO& booster);
    bool IsBoosterActive(const std::string& subType, const std::string& boosterName);
    std::optional<std::string> GetActiveBooster(const std::string& subType);
    // Spends one of the slot's booster.
    void UseBooster(const std::string& subType);

    void LoadBoosters();
    void SaveBoosters();

private:
    std::optional<std::string> BoosterIn(const std::string& slot) const;
    void ClearSlot(const std::string& slot);
};
