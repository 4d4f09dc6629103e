/*
 * Writes small term files into a temporary folder, loads them for one language and checks the
 * texts or the refusal. Loading merges the files of the folder, so a term must be unique across
 * them and not just within its own file.
 */
#include "engine/text/translations.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/test_app.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class TranslationsTest : public testing::Test {
protected:
    // Present in each test, so the tests can add a second file that goes with it or clashes with
    // it.
    TranslationsTest() { folder.Write("data/terms/garage.json", R"({"UI.Buy": {"en": "Buy", "ru": "Купить"}})"); }

    Translations Load(std::string_view language) const { return {Assets(folder.Path()), language}; }

    TempFolder folder;
};

TEST_F(TranslationsTest, GathersEveryFilesTerms) {
    folder.Write("data/terms/race.json", R"({"Race/Win": {"en": "Victory", "ru": "Победа"}})");

    EXPECT_EQ(Load("Russian").Translate("UI.Buy"), "Купить");
    EXPECT_EQ(Load("Russian").Translate("Race/Win"), "Победа");
    // These terms have no German text, so the English one is shown.
    EXPECT_EQ(Load("German").Translate("Race/Win"), "Victory");
}

TEST_F(TranslationsTest, ShowsAMissingTermAndReportsItOnce) {
    const LogCapture log;
    const Translations translations = Load("English");

    // The key itself stands in for the text, and asking twice must leave a single error.
    EXPECT_EQ(translations.Translate("UI.Sell"), "UI.Sell");
    EXPECT_EQ(translations.Translate("UI.Sell"), "UI.Sell");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("UI.Sell")));
}

TEST_F(TranslationsTest, RefusesIncompleteAndRepeatedTerms) {
    // Each text is paired with a part of the expected message. An empty or non-text entry counts
    // as missing, and a term repeated from the other file must name both files.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"A": {"en": "a"}})", "A.ru"},
        {R"({"A": {"en": "a", "ru": ""}})", "A.ru"},
        {R"({"A": {"en": 1, "ru": "а"}})", "A.en"},
        {R"({"A": {"en": "a", "ru": "а"}, "A": {"en": "b", "ru": "б"}})", "twice"},
        {R"({"UI.Buy": {"en": "Get", "ru": "Взять"}})", "garage.json"},
        {"[]", "object"},
    };
    for (const auto& [text, problem] : cases) {
        // Overwrites the previous case, so each load meets one problem at a time.
        folder.Write("data/terms/race.json", text);
        EXPECT_THAT([&] { Load("English"); },
                    testing::ThrowsMessage<FatalError>(AllOf(HasSubstr("race.json"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
