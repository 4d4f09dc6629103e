#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace SQLite {
class Database;
}

namespace engine {

// The local save: ints, floats and strings by key. A change is seen at once and reaches the disk with the next Save,
// which the application also calls at pause and quit.
class Preferences {
public:
    // A damaged file is set aside and a fresh one begun. Throws when the file cannot be opened for another reason.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    bool HasKey(std::string_view key) const;
    // The fallback stands in for a key that is absent or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    // All or nothing. A failure logs an error, leaves the file as it was and keeps the changes for the next try.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load(const std::filesystem::path& file);
    void Write(const std::string& key);
    void Set(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<SQLite::Database> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> unsavedKeys_;
};

}  // namespace engine
