#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/json.h"
#include "engine/storage/line_file.h"

namespace engine {
class Device;
}

enum class AdAction { Show, RewardReceived };
enum class AdType { RewardedVideo, Interstitial };

// Stands in for an analytics service: each event becomes one line of JSON in a file, and nothing leaves the device.
// Main thread only.
class Analytics {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    Analytics(const std::filesystem::path& folder, const engine::Device& device);

    // Events sent before this are dropped with a warning.
    void Initialize();
    // The name is made of colon-separated parts: "Gameplay:Finish:Win".
    void DesignEvent(std::string_view name);
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);

private:
    void Record(engine::Json event);

    engine::LineFile file_;
    const engine::Device& device_;
    bool initialized_ = false;
};
