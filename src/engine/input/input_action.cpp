/*
 * Reads bindings from data and turns a stream of readings into started, performed and canceled
 * events. The asset that owns an action calls Enable, Update and Disable with the value it has
 * read. Three flags decide what is raised, and each is changed before the event goes out, because
 * a handler may call back and disable the action.
 */
#include "engine/input/input_action.h"

#include <cstdio>
#include <map>

#include "engine/core/data_node.h"

namespace engine {
namespace {

constexpr float PressPoint = 0.5f;

Control ReadControl(const DataNode& path) {
    const auto control = FindControl(path.As<std::string>());
    if (!control) path.Fail("names no known control");
    return *control;
}

Vec2 ReadScale(const DataNode& processor) {
    const auto text = processor.As<std::string>();
    Vec2 scale(1);
    // The bare name keeps the scale at 1. With arguments, both numbers must be read:
    // "ScaleVector2(x=2,y=3)" gives (2, 3), and a missing y fails.
    if (text != "ScaleVector2" && std::sscanf(text.c_str(), "ScaleVector2(x=%f,y=%f)", &scale.x, &scale.y) != 2) {
        processor.Fail("is no known processor");
    }
    return scale;
}

std::vector<InputBinding::Part> ReadParts(const std::string& composite, const DataNode& parts) {
    const std::map<std::string, Vec2> directions{{"1DAxis/negative", {-1, 0}}, {"1DAxis/positive", {1, 0}},
                                                 {"2DVector/left", {-1, 0}},   {"2DVector/right", {1, 0}},
                                                 {"2DVector/down", {0, -1}},   {"2DVector/up", {0, 1}}};
    std::vector<InputBinding::Part> read;
    for (const auto& [name, path] : parts.Members()) {
        // The composite's kind and the part's name form the key: "2DVector" with "up" finds (0,
        // 1), while "1DAxis" with "up" fails.
        const auto direction = directions.find(composite + "/" + name);
        if (direction == directions.end()) path.Fail("is no part of that composite");
        read.push_back({ReadControl(path), direction->second});
    }
    return read;
}

}  // namespace

InputBinding InputBinding::Read(const DataNode& data) {
    InputBinding binding{.id = data["id"].As<std::string>(), .path = data["path"].As<std::string>()};
    data.ReadOptional("name", binding.name);
    if (data.Has("groups")) {
        for (const DataNode& group : data["groups"].Items()) binding.groups.push_back(group.As<std::string>());
    }
    if (data.Has("processors")) binding.scale = ReadScale(data["processors"]);
    if (data.Has("parts")) {
        binding.parts = ReadParts(binding.path, data["parts"]);
    } else if (!binding.path.empty()) {
        // Without a direction the control's value is used as it is, in both axes.
        binding.parts.push_back({ReadControl(data["path"])});
    }
    return binding;
}

InputAction::InputAction(const DataNode& data)
    : name(data["name"].As<std::string>()),
      id(data["id"].As<std::string>()),
      isButton_(data["type"].As<std::string>() == "Button") {
    if (!isButton_ && data["type"].As<std::string>() != "Value") data["type"].Fail(R"(must be "Button" or "Value")");
    for (const DataNode& binding : data["bindings"].Items()) bindings.push_back(InputBinding::Read(binding));
}

bool InputAction::IsActuated(Vec2 value) const {
    return isButton_ ? glm::length(value) >= PressPoint : value != Vec2(0);
}

void InputAction::Enable(const Reading& now) {
    // A button already held must be let go before it can start, so one press does not trigger an
    // action enabled in the middle of it. Enabling twice changes nothing.
    if (!std::exchange(enabled_, true)) awaitingRelease_ = isButton_ && IsActuated(now.value);
}

void InputAction::Disable() {
    enabled_ = false;
    Cancel();
}

void InputAction::Update(const Reading& now) {
    if (!IsActuated(now.value)) {
        awaitingRelease_ = false;
        return Cancel();
    }
    // Update runs after every input event, also unrelated ones, so an unchanged value must raise
    // nothing.
    if (awaitingRelease_ || (inProgress_ && now.value == last_.value)) return;
    // Stored for Cancel: the reading at release may be zero and no longer name the device that was
    // used.
    last_ = now;
    if (!std::exchange(inProgress_, true)) started.Raise({ActionPhase::Started, now.value, now.device});
    // A handler of started may have disabled the action. Cancel has then cleared the flag, and
    // performed must not follow canceled.
    if (inProgress_) performed.Raise({ActionPhase::Performed, now.value, now.device});
}

void InputAction::Cancel() {
    // Clearing the flag first gives one canceled for each started, even when a handler disables
    // the action again.
    if (std::exchange(inProgress_, false)) canceled.Raise({ActionPhase::Canceled, Vec2(0), last_.device});
}

}  // namespace engine
