/*
 * Builds a table of texts by term from JSON files, for one language picked in the constructor.
 * Load checks an entry in every known language but stores only the picked one, with the file it
 * came from for the message about duplicates. Translate then reads just this table.
 */
#include "engine/text/translations.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct KnownLanguage {
    std::string_view name;
    std::string_view code;
    const char* culture;
};

// The first entry is the fallback: language_ starts at 0 and stays there when no name matches.
constexpr KnownLanguage Languages[] = {{"English", "en", "en-US"}, {"Russian", "ru", "ru-RU"}};
constexpr std::string_view TermsFolder = "data/terms";

// In the file's order and with its repeats, which a parsed object would hide.
std::vector<std::string> ListTerms(const std::string& text) {
    std::vector<std::string> terms;
    std::ignore = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 holds the keys of the outermost object: {"Play": {"en": "Play"}} yields "Play"
        // and not "en". Returning true lets the parser go on as usual, and its result is dropped.
        if (depth == 1 && event == Json::parse_event_t::key) terms.push_back(parsed.get<std::string>());
        return true;
    });
    return terms;
}

}  // namespace

Translations::Translations(const Assets& assets, std::string_view systemLanguage) {
    for (std::size_t i = 0; i < std::size(Languages); ++i)
        if (Languages[i].name == systemLanguage) language_ = i;

    // Without the folder the table stays empty, and each term is shown as itself.
    if (!std::filesystem::exists(assets.FullPath(TermsFolder))) return;
    for (const std::string& path : assets.List(TermsFolder))
        if (path.ends_with(".json")) Load(assets, path);
}

void Translations::Load(const Assets& assets, const std::string& path) {
    const std::string text = assets.Read(path);
    const std::string file = "assets/" + path;
    const DataNode root = DataNode::Parse(text, file);
    const std::vector<std::string> written = ListTerms(text);

    for (const auto& [term, entry] : root.Members()) {
        if (std::ranges::count(written, term) > 1) entry.Fail("the term is defined twice");
        // All languages are checked, not just the one in use, so a missing Russian text also stops
        // an English game.
        for (const KnownLanguage& language : Languages)
            if (entry[language.code].As<std::string>().empty()) entry[language.code].Fail("the text is empty");
        // try_emplace leaves an earlier entry untouched, so known still names the file that
        // defined the term first. Repeats within one file were caught above.
        const auto [known, isNew] = texts_.try_emplace(term, entry[Languages[language_].code].As<std::string>(), file);
        if (!isNew) entry.Fail("the term is already defined in " + known->second.file);
    }
}

std::string_view Translations::Language() const {
    return Languages[language_].name;
}

std::string Translations::CultureName() const {
    return Languages[language_].culture;
}

std::string Translations::Translate(std::string_view term) const {
    if (const auto found = texts_.find(term); found != texts_.end()) return found->second.translation;
    // emplace reports true only for a term not yet in the set, which limits the log to one error
    // per term.
    if (reportedTerms_.emplace(term).second) LogError("No translation for the term \"{}\"", term);
    return std::string(term);
}

}  // namespace engine
