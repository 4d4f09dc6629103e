/*
 * Appends events to a file, one line of compact JSON each, once Initialize has been called.
 * DesignEvent and AdEvent only shape an event; Record decides whether it is kept, stamps it with
 * the time and writes it.
 */
#include "services/analytics.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/device.h"

using namespace engine;

Analytics::Analytics(const std::filesystem::path& folder, const Device& device)
    : file_(folder / FileName), device_(device) {}

void Analytics::Initialize() {
    // The flag must be set before Record runs, or this first event would itself be dropped. A
    // second call does nothing.
    if (std::exchange(initialized_, true)) return;
    Record({{"event", "initialize"}, {"version", device_.ApplicationVersion()}});
}

void Analytics::DesignEvent(std::string_view name) {
    Record({{"event", "design"}, {"name", name}});
}

void Analytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    // Both choices are two-way: a new AdAction or AdType would be written under the second name
    // until it gets a case.
    Record({{"event", "ad"},
            {"action", action == AdAction::Show ? "show" : "reward_received"},
            {"type", type == AdType::RewardedVideo ? "rewarded_video" : "interstitial"},
            {"network", network},
            {"placement", placement}});
}

void Analytics::Record(Json event) {
    if (!initialized_) return LogWarning("Analytics is not initialized; dropped {}", CompactJson(event));
    // UTC in whole seconds, by the device's clock.
    event["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(device_.Now())));
    file_.Append(CompactJson(event));
}
