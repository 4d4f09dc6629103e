/*
 * Connects the device service to SDL and the system clock. HostSystem::Real reads the platform and
 * language once and adds functions for the time and for links; Device answers from the HostSystem
 * it is given, while the screen saver switch goes straight to SDL.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

Platform FindPlatform() {
    // A name that is not listed, such as "Linux" or "Windows", counts as Desktop.
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::Android;
    if (name == "iOS") return Platform::IPhone;
    if (name == "Emscripten") return Platform::Web;
    return Platform::Desktop;
}

std::string FindLanguageCode() {
    // SDL allocates the list, most preferred language first, and the pointer frees it after the
    // code has been copied out.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : "";
}

DateTime ReadWallClock() {
    // Rounds down to DateTime's precision, as the system clock may count in finer steps.
    return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogError("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace

HostSystem HostSystem::Real() {
    return {FindPlatform(), FindLanguageCode(), ReadWallClock, OpenInBrowser};
}

Device::Device(HostSystem system, std::string id, std::string applicationVersion, bool behaveAsPhone)
    : system_(std::move(system)),
      id_(std::move(id)),
      applicationVersion_(std::move(applicationVersion)),
      behaveAsPhone_(behaveAsPhone) {}

bool Device::IsMobile() const {
    return behaveAsPhone_ || system_.platform == Platform::Android || system_.platform == Platform::IPhone;
}

std::string Device::SystemLanguage() const {
    return EnglishLanguageName(system_.languageCode).value_or("English");
}

void Device::SetKeepScreenAwake(bool keepAwake) {
    keepsScreenAwake_ = keepAwake;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
