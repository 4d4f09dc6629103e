#pragma once

#include <string>
#include <vector>

#include "player/items.h"

namespace engine {
class Assets;
class DataNode;
}  // namespace engine

// Readers for data files that speak of items. Anything wrong is a FatalError that names the file and the field.

AllItems ReadAllItems(const engine::DataNode& file, engine::Assets& assets);

// The record that an asset name stands for.
const DataAsset& ReadItem(const engine::DataNode& name, const AllItems& items);
// [{"item": "Gold", "dropChance": 25, "quantity": 1, "left": 1}, ...], of which at least one must be able to drop.
std::vector<Prize> ReadPrizes(const engine::DataNode& list, const AllItems& items);
// The path of a file that exists.
std::string ReadAssetPath(const engine::DataNode& path, const engine::Assets& assets);
int ReadPositive(const engine::DataNode& number);
