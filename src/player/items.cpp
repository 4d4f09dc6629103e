/*
 * Finds a record by asset name with a linear search through the catalogue's lists.
 */
#include "player/items.h"

#include <algorithm>

namespace {

template <class Record>
const DataAsset* FindIn(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &DataAsset::name);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const DataAsset* AllItems::Find(std::string_view name) const {
    // The order settles duplicates: a tank and a car of the same name give the tank. The result
    // points into the lists and lasts only while they stay unchanged.
    for (const DataAsset* found : {FindIn(tanks, name), FindIn(currencies, name), FindIn(containers, name),
                                   FindIn(certificates, name), FindIn(boosters, name), FindIn(cars, name)}) {
        if (found) return found;
    }
    return nullptr;
}
