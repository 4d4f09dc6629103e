/*
 * Reads a Roman numeral from right to left, subtracting each letter that is smaller than its right
 * neighbour: IX gives 10 - 1 = 9.
 */
#include "player/tier.h"

#include <cctype>
#include <utility>

namespace {

int ValueOf(char letter) {
    // The cast matters because toupper is undefined for negative char values.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
    }
}

}  // namespace

int RomanToInteger(std::string_view roman) {
    int sum = 0;
    int toTheRight = 0;
    for (auto letter = roman.rbegin(); letter != roman.rend(); ++letter) {
        const int value = ValueOf(*letter);
        if (value == 0) return 0;
        // exchange yields the right neighbour's value and stores this one for the next turn.
        // Letter order is not checked: IIX gives 10 - 1 + 1 = 10.
        sum += value < std::exchange(toTheRight, value) ? -value : value;
    }
    return sum;
}
