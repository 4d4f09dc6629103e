/*
 * Starts whole applications under different system languages and platforms and checks what the
 * device service, the translations and the number format make of them. Each case builds its own
 * app, because language and platform are handed over before start-up.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include "engine/text/translations.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace engine {
namespace {

TEST(Device, LanguageAndNumbersFollowTheSystem) {
    // The game language decides the number format, not the system language: a German system is
    // reported as German, yet the game falls back to English and writes 1.5, while Russian is
    // supported and gives 1,5.
    const struct {
        const char *lang, *systemLanguage, *gameLanguage, *number;
    } cases[] = {{"ru_RU.UTF-8", "Russian", "Russian", "1,5"},
                 {"de_DE.UTF-8", "German", "English", "1.5"},
                 {"C.UTF-8", "English", "English", "1.5"},
                 {"", "English", "English", "1.5"}};
    const ScopedEnvironment noOtherPreference("LANGUAGE", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // Declared before the app, so the app starts under this value and is gone before the
        // variable's scope ends.
        const ScopedEnvironment lang("LANG", c.lang);
        ApplicationSettings settings = TestSettings();
        settings.system = HostSystem::Real();
        TestApp app(settings);

        EXPECT_EQ(app.Service<Device>().SystemLanguage(), c.systemLanguage);
        EXPECT_EQ(app.Service<Translations>().Language(), c.gameLanguage);
        EXPECT_EQ(app.Service<Culture>().General(1.5f), c.number);
    }
}

TEST(Device, IsMobileOnAPhoneOrWhenToldToBehaveAsOne) {
    // The columns are platform, touch setting and expected answer. A phone counts as mobile even
    // with touch off; a desktop needs the setting.
    const std::tuple<Platform, bool, bool> cases[] = {{Platform::Desktop, false, false},
                                                      {Platform::Desktop, true, true},
                                                      {Platform::Android, false, true},
                                                      {Platform::IPhone, false, true}};
    for (const auto& [platform, touch, isMobile] : cases) {
        ApplicationSettings settings = TestSettings();
        settings.system.platform = platform;
        settings.touch = touch;
        EXPECT_EQ(TestApp(settings).Service<Device>().IsMobile(), isMobile);
    }
}

}  // namespace
}  // namespace engine
