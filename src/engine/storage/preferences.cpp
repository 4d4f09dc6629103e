/*
 * Keeps settings in memory and mirrors them to an SQLite table. Load reads the whole table into
 * values_, and the getters and setters work on that map alone. A change notes its key in
 * unsavedKeys_, and Save writes just those keys, taking their present state from the map.
 */
#include "engine/storage/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeout = 250;  // ms; only an outside reader can make the game wait

// SQLITE_ERROR here means a database whose tables are not ours.
bool IsDamage(const SQLite::Exception& error) {
    // Other codes, such as those for a busy database or one that cannot be opened, do not count as
    // damage, so a sound file is not set aside for them.
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

fs::path SetAside(const fs::path& file) {
    // Takes the first free number, so earlier damaged files are kept: with ".damaged-1" present,
    // the next is ".damaged-2".
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        return aside;
    }
}

}  // namespace

Preferences::Preferences(const fs::path& file) {
    try {
        Load(file);
    } catch (const SQLite::Exception& error) {
        if (!IsDamage(error)) throw FatalError(fmt::format("cannot open {}: {}", file.string(), error.what()));
        // The database is closed before its file is renamed. The map is cleared because Load may
        // have failed partway through the rows.
        database_.reset();
        values_.clear();
        const fs::path aside = SetAside(file);
        LogError("The preferences are damaged ({}). They are kept as {}, and fresh ones begun.", error.what(),
                 aside.string());
        Load(file);
    }
}

Preferences::~Preferences() = default;

void Preferences::Load(const fs::path& file) {
    database_ =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeout);
    // The argument 1 ends the check at the first problem. Throwing SQLITE_CORRUPT sends a failed
    // check down the same path as damage SQLite reports itself.
    if (database_->execAndGet("PRAGMA integrity_check(1)").getString() != "ok")
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    // The value column has no declared type, so SQLite keeps each value as it was bound, and Load
    // can tell integers, floats and texts apart.
    database_->exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");

    // SQLite stores a NaN as NULL, so a key saved with one is absent after the next load.
    SQLite::Statement rows(*database_, "SELECT key, value FROM preferences WHERE value IS NOT NULL");
    while (rows.executeStep()) {
        Value& value = values_[rows.getColumn(0).getString()];
        const SQLite::Column stored = rows.getColumn(1);
        // Numbers beyond the range of int or float are brought to its nearest end: 3000000000 is
        // read as 2147483647.
        if (stored.isInteger())
            value = static_cast<int>(std::clamp<std::int64_t>(stored.getInt64(), INT_MIN, INT_MAX));
        else if (stored.isFloat())
            value = static_cast<float>(std::clamp<double>(stored.getDouble(), -FLT_MAX, FLT_MAX));
        else
            value = stored.getString();
    }
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // get_if gives null when the value has another type, so callers treat a mismatch like an
    // absent key.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // A stored int also answers here, 3 as 3.0. The reverse does not hold: GetInt falls back on a
    // stored float.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants are equal only if their types match too, so replacing int 1 with float 1.0 counts
    // as a change. Setting an equal value leaves nothing to save.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsavedKeys_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // The key stays noted after it has left the map, which is how Write knows to delete its row.
    if (values_.erase(std::string(key)) > 0) unsavedKeys_.emplace(key);
}

bool Preferences::Save() {
    if (unsavedKeys_.empty()) return true;
    try {
        // If a write or the commit throws, the transaction's destructor rolls back. The keys are
        // cleared only after the commit, so a later Save repeats them all.
        SQLite::Transaction transaction(*database_);
        for (const std::string& key : unsavedKeys_) Write(key);
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        LogError("The preferences were not saved to {}: {}", database_->getFilename(), error.what());
        return false;
    }
    unsavedKeys_.clear();
    return true;
}

void Preferences::Write(const std::string& key) {
    const auto found = values_.find(key);
    const bool isDeleted = found == values_.end();
    SQLite::Statement statement(
        *database_, isDeleted ? "DELETE FROM preferences WHERE key = ?" : "REPLACE INTO preferences VALUES(?, ?)");
    statement.bind(1, key);
    // The visit binds the value by the type it holds, which settles the type Load will find.
    if (!isDeleted) std::visit([&](const auto& value) { statement.bind(2, value); }, found->second);
    statement.exec();
}

}  // namespace engine
