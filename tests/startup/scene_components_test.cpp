/*
 * Tests the components that scenes are assembled from: a watcher that shows a panel while its
 * probe fails, a loader whose methods open scenes, and labels filled with texts in the player's
 * language. The watcher runs in a full test game because it needs the faked network, the others in
 * a plain test application. The localization tests build a new application over a temporary asset
 * folder at every Start, so each begins with its own files, language and error log.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_screen_manager.h"
#include "startup/internet_connection_checker.h"
#include "startup/localization_manager.h"
#include "startup/localized_text.h"
#include "startup/scene_loader.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(ConnectionWatcher, ShowsItsPanelWhileTheProbeFails) {
    constexpr char Probe[] = "https://probe.test/";
    TestGame game({.options = {.probe = Probe}});
    game.OpenManagersOnly();
    auto& watcher = game.Scene().Add<InternetConnectionChecker>();
    watcher.noInternetPanel = game.Scene().AddInactiveChild("Panel");
    watcher.statusText = watcher.noInternetPanel->Add<Label>();

    // A 503 answer counts as having no connection, just as the offline network does further down.
    game.Network().Reply(Probe, "", 503);
    game.Step(3);
    EXPECT_TRUE(watcher.noInternetPanel->IsActive());
    EXPECT_EQ(watcher.statusText->text, "No internet connection");
    EXPECT_EQ(game.Network().Requests(Probe).at(0).options.timeout, 5);

    game.Network().Reply(Probe, "");
    // The probe would succeed from now on, but the panel stays until the next one is due: it is
    // still up after 4.5 seconds and gone a second later.
    game.Advance(4.5f);
    EXPECT_TRUE(watcher.noInternetPanel->IsActive());
    game.Advance(1);
    EXPECT_FALSE(watcher.noInternetPanel->IsActive());
    EXPECT_EQ(watcher.statusText->text, "");

    game.Network().offline = true;
    game.Advance(11);
    EXPECT_TRUE(watcher.noInternetPanel->IsActive());
    // Still the failed and the successful request from before; the panel came back without another
    // one being recorded.
    EXPECT_EQ(game.Network().Count(Probe), 2);
    EXPECT_FALSE(game.log.Has("Интернет-соединение стабильно"));
}

class SceneButtons : public testing::Test {
protected:
    SceneButtons() {
        // The scenes are empty because only their names matter to these tests.
        for (const char* name : {"A", "B"}) app.World().Scenes().Define(name, {.build = [](SceneObject&) {}});
    }

    const std::string& ActiveScene() { return app.World().Scenes().ActiveName(); }

    TestApp app;
    // Initialized from app, so it has to be declared after it. It sits under the persistent root
    // and not in a scene, since the tests go on using it while scenes are replaced.
    SceneLoader& loader = app.World().PersistentRoot().Add<SceneLoader>();
};

TEST_F(SceneButtons, ReplaceOrAddScenes) {
    loader.LoadSceneByName("A");
    app.Step();
    loader.LoadSceneByNameAdditive("B");
    app.Step();
    // The additive load puts B beside A and leaves A the active scene.
    EXPECT_EQ(ActiveScene(), "A");
    EXPECT_TRUE(app.World().Root().Find("B"));
}

TEST_F(SceneButtons, LoadBehindTheChosenLoadingScreen) {
    auto& manager = app.Scene().Add<LoadingScreenManager>();
    for (const char* look : {"Day", "Night"})
        manager.presets[look] = [look](SceneObject& parent) -> SceneObject& { return parent.AddInactiveChild(look); };
    loader.loadingScreenManager = manager;

    loader.SetLoadingScreenPreset("Night");
    loader.LoadSceneWithLoadingScreen("B");
    // The chosen screen is there before any further step, while the scene behind it may take
    // several, hence StepUntil.
    EXPECT_TRUE(app.World().Root().FindDescendant("Night"));
    EXPECT_TRUE(app.StepUntil([this] { return ActiveScene() == "B"; }));
}

TEST_F(SceneButtons, ComplainButStillLoadWithoutAManager) {
    loader.SetLoadingScreenPreset("Night");
    loader.LoadSceneWithLoadingScreen("B");
    app.Step();
    EXPECT_EQ(ActiveScene(), "B");
    // Two complaints in all, yet neither the unknown preset nor the missing manager kept B from
    // opening.
    EXPECT_EQ(app.log.Count("not assigned"), 2);
}

// An application whose asset folder holds only these language files.
class Localizer : public testing::Test {
protected:
    void Start(const char* systemLanguage, const std::map<std::string, std::string>& files) {
        // The old application goes first, because the next line deletes the folder it was reading
        // from.
        app.reset();
        assets.emplace();
        for (const char* folder : {"/data/terms", "/Localization"})
            std::filesystem::create_directories(assets->Path() + folder);
        for (const auto& [name, content] : files) assets->Write("Localization/" + name + ".json", content);
        ApplicationSettings settings = TestSettings();
        settings.assetFolder = assets->Path();
        settings.system.languageCode = systemLanguage;
        // Adding the manager loads the texts at once: FallsBackToEnglishOnce looks at the errors
        // right after Start, without a step in between.
        app.emplace(settings).Scene().AddChild("Localizer").Add<LocalizationManager>();
    }

    template <class Filler>
    std::string Shown(const char* key, bool richText = false) {
        SceneObject& object = app->Scene().AddChild("Label");
        object.Add<Label>().format.richText = richText;
        object.Add<Filler>().key = key;
        // The label is filled during this step, so its format and the key must be set before it.
        app->Step();
        return object.Get<Label>()->text;
    }

    // Declared before app and therefore destroyed after it, so the folder outlasts the application
    // that uses it.
    std::optional<TempFolder> assets;
    std::optional<TestApp> app;
};

constexpr char English[] = R"({"hi": "Hello"})";
constexpr char Russian[] = R"({"hi": "Привет"})";

TEST_F(Localizer, FallsBackToEnglishOnce) {
    // One error is expected for each language that could not be loaded. German, broken JSON and a
    // null file cost one each and fall back to English; with no files at all both Russian and
    // English fail, which makes two. An empty object is a valid file, so there is no fallback and
    // the label shows its key.
    const struct {
        const char* language;
        std::map<std::string, std::string> files;
        const char* shown;
        size_t errors;
    } cases[] = {{"ru", {{"english", English}, {"russian", Russian}}, "Привет", 0},
                 {"de", {{"english", English}, {"russian", Russian}}, "Hello", 1},
                 {"ru", {{"english", English}, {"russian", "{\"hi"}}, "Hello", 1},
                 {"ru", {{"english", English}, {"russian", "null"}}, "Hello", 1},
                 {"ru", {{"english", English}, {"russian", "{}"}}, "hi", 0},
                 {"ru", {}, "hi", 2},
                 {"en", {{"russian", Russian}}, "hi", 1}};
    for (const auto& c : cases) {
        Start(c.language, c.files);
        // Checked before the label is filled, because a key that is not found can log an error of
        // its own.
        EXPECT_EQ(app->log.Errors().size(), c.errors) << c.shown;
        EXPECT_EQ(Shown<LocalizedText>("hi"), c.shown);
    }
}

TEST_F(Localizer, ThePreferenceChoosesALanguageButNotAPath) {
    // The third file lands beside the Localization folder, not in it. A preference pasted into the
    // path unchecked would reach it and show Leaked.
    Start("en", {{"english", English}, {"russian", Russian}, {"../secret", R"({"hi": "Leaked"})"}});
    for (const auto& [language, shown] : {std::pair{"russian", "Привет"}, {"../secret", "Hello"}}) {
        app->Service<Preferences>().SetString("language", language);
        // Reads the preference again, so the language changes without a restart.
        LocalizationManager::instance->GetData();
        EXPECT_EQ(Shown<LocalizedText>("hi"), shown);
    }
}

TEST_F(Localizer, LabelsReportWhatTheyLack) {
    Start("en", {{"english", English}});
    EXPECT_EQ(Shown<LocalizedRichText>("bye", true), "bye");
    EXPECT_EQ(Shown<LocalizedRichText>("hi", false), "");
    EXPECT_EQ(Shown<LocalizedText>("bye"), "bye");
    // Three labels but two errors: the rich-text one shows its missing key without logging an
    // error, while the plain one does both. The label that is not set to rich text stays empty
    // although its key exists.
    EXPECT_THAT(app->log.Errors(), ElementsAre(HasSubstr("no rich-text label"), HasSubstr("Key 'bye' not found")));
}

TEST_F(Localizer, NamesLanguagesByTheirCodes) {
    EXPECT_EQ(LocalizationManager::GetLanguageName("ru"), "russian");
    EXPECT_EQ(LocalizationManager::GetLanguageName("zz"), std::nullopt);
}

TEST_F(Localizer, TheShippedLanguagesHaveTheSameKeys) {
    const auto keysOf = [](const char* file) {
        std::set<std::string> keys;
        for (const auto& [key, text] : Assets(Assets::FindFolder()).ReadData(file).Members()) keys.insert(key);
        return keys;
    };
    // Compares the keys alone, so a text added to one language and forgotten in the other fails
    // here.
    EXPECT_EQ(keysOf("Localization/english.json"), keysOf("Localization/russian.json"));
}

}  // namespace
