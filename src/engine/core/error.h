#pragma once

#include <stdexcept>

namespace engine {

// A problem the game cannot go on from, such as a broken asset or no display. The message is the one line the player
// sees.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
