#pragma once

#include <span>
#include <string>
#include <vector>

#include "player/items.h"

namespace engine {
class Random;
}

// The draws of containers, certificates and the lottery. Their edge rules differ, and the odds depend on them.

// The group that a prize competes in. Cars share the empty key.
std::string GetSubTypeFromPrize(const Prize& prize);

// At most one prize from each group. Empty only for a container that keeps giving nothing.
std::vector<Prize> DrawFromContainer(const ContainerSO& container, engine::Random& random);

// One prize by weight; none from an empty table. `share` is 0..1 of the total weight.
std::vector<Prize> DrawFromCertificate(const CertificateSO& certificate, float share);

inline constexpr int NoWinner = -1;

bool IsInStock(const Prize& prize);
// The index of a prize in stock, by weight. `share` is 0..1 of their total weight; 1 wins nothing.
int DrawFromBoard(std::span<const Prize> prizes, float share);
