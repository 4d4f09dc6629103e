#pragma once

// A service: whether the developer keys and readouts are on (--developer).
struct DeveloperMode {
    bool enabled = false;
};
