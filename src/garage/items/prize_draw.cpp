#include "garage/items/prize_draw.h"

#include <algorithm>

#include "engine/core/random.h"

using namespace engine;

namespace {

constexpr float SmallestDraw = 0.01f;
// The least chance that the catalogue accepts takes 10,000 attempts on average.
constexpr int MaxAttempts = 500'000;

struct PrizeGroup {
    std::string key;
    std::vector<Prize> prizes;  // rarest first
    float total = 0;            // percent
};

template <class... Records>
std::string SubTypeOf(const DataAsset* item) {
    std::string subType;
    const auto take = [&](const auto* record) {
        if (record) subType = record->SubType;
    };
    (take(dynamic_cast<const Records*>(item)), ...);
    return subType;
}

std::vector<PrizeGroup> FormGroups(const ContainerSO& container) {
    std::vector<PrizeGroup> groups;
    for (const Prize& prize : container.prizes) {
        const std::string key = container.TankContainer ? "" : GetSubTypeFromPrize(prize);
        const auto found = std::ranges::find(groups, key, &PrizeGroup::key);
        PrizeGroup& group = found != groups.end() ? *found : groups.emplace_back(PrizeGroup{.key = key});
        group.prizes.push_back(prize);
        group.total += prize.dropChance;
    }
    for (PrizeGroup& group : groups) std::ranges::stable_sort(group.prizes, {}, &Prize::dropChance);
    return groups;
}

const Prize* FirstToReach(std::span<const Prize> prizes, float target) {
    float sum = 0;
    for (const Prize& prize : prizes) {
        sum += prize.dropChance;
        if (target <= sum) return &prize;
    }
    return nullptr;
}

const Prize* DrawFromGroup(const PrizeGroup& group, Random& random) {
    if (random.Range(0.0f, 100.0f) > group.total) return nullptr;
    return FirstToReach(group.prizes, random.Range(SmallestDraw, group.total));
}

}  // namespace

std::string GetSubTypeFromPrize(const Prize& prize) {
    return SubTypeOf<TankSO, CurrencySO, CertificateSO, ContainerSO, BoosterSO>(prize.item);
}

std::vector<Prize> DrawFromContainer(const ContainerSO& container, Random& random) {
    const std::vector<PrizeGroup> groups = FormGroups(container);
    std::vector<Prize> drops;
    for (int attempt = 0; attempt < MaxAttempts && drops.empty(); ++attempt) {
        for (const PrizeGroup& group : groups) {
            if (const Prize* prize = DrawFromGroup(group, random)) drops.push_back(*prize);
        }
    }
    return drops;
}

std::vector<Prize> DrawFromCertificate(const CertificateSO& certificate, float share) {
    float total = 0;
    for (const Prize& prize : certificate.prizes) total += prize.dropChance;
    const Prize* prize = FirstToReach(certificate.prizes, share * total);
    return prize ? std::vector{*prize} : std::vector<Prize>{};
}

bool IsInStock(const Prize& prize) {
    return prize.left > 0 || prize.IsUnlimited();
}

int DrawFromBoard(std::span<const Prize> prizes, float share) {
    const auto weight = [](const Prize& prize) { return IsInStock(prize) ? prize.dropChance : 0; };
    float total = 0;
    for (const Prize& prize : prizes) total += weight(prize);

    const float target = share * total;
    float sum = 0;
    for (size_t index = 0; index < prizes.size(); ++index) {
        sum += weight(prizes[index]);
        if (target < sum) return static_cast<int>(index);
    }
    return NoWinner;
}
