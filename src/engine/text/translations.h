#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Assets;

// The player-facing texts by term. Each file data/terms/*.json holds one screen's: {"Term": {"en": "...", "ru":
// "..."}}.
class Translations {
public:
    // Speaks the system's language ("Russian") if it can, else English. A term that lacks a language or is defined
    // twice is a FatalError.
    Translations(const Assets& assets, std::string_view systemLanguage);

    // "English" or "Russian".
    std::string_view Language() const;
    // "en-US" or "ru-RU".
    std::string CultureName() const;

    bool HasTerm(std::string_view term) const { return texts_.contains(term); }
    // A missing term shows itself, and logs an error the first time.
    std::string Translate(std::string_view term) const;

private:
    void Load(const Assets& assets, const std::string& path);

    struct Text {
        std::string translation;
        std::string file;
    };

    std::size_t language_ = 0;
    std::map<std::string, Text, std::less<>> texts_;
    mutable std::set<std::string> reportedTerms_;
};

}  // namespace engine
