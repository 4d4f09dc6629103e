#pragma once

#include <functional>
#include <string>

#include "engine/text/culture.h"

namespace engine {

enum class Platform { Desktop, Android, IPhone, Web };

// What the device takes from the system. A test replaces what it needs to.
struct HostSystem {
    static HostSystem Real();

    Platform platform = Platform::Desktop;
    std::string languageCode;  // "ru"
    std::function<DateTime()> wallClock;
    std::function<void(const std::string&)> openUrl;
};

// The device the game runs on, and the game's standing on it.
class Device {
public:
    Device(HostSystem system, std::string id, std::string applicationVersion, bool behaveAsPhone);

    // The player's only key on the game server.
    const std::string& UniqueId() const { return id_; }
    const std::string& ApplicationVersion() const { return applicationVersion_; }
    Platform PlatformKind() const { return system_.platform; }
    // A phone or a tablet, or told to behave as one.
    bool IsMobile() const;
    // The language's English name ("Russian", "German"); "English" when the system names none.
    std::string SystemLanguage() const;

    DateTime Now() const { return system_.wallClock(); }
    void OpenUrl(const std::string& url) const { system_.openUrl(url); }

    bool KeepsScreenAwake() const { return keepsScreenAwake_; }
    void SetKeepScreenAwake(bool keepAwake);

    // Whether frames go on while the game is paused or out of focus.
    bool runInBackground = false;

private:
    HostSystem system_;
    std::string id_;
    std::string applicationVersion_;
    bool behaveAsPhone_;
    bool keepsScreenAwake_ = false;
};

}  // namespace engine
