/*
 * Stores profiles, statistics and nicknames in one SQLite file. The constructor opens and checks
 * the file and runs the schema, so the other methods can rely on the tables. A look-up gives
 * nullopt for a missing row, and a save is a single statement, which takes effect whole or not at
 * all. The tables share user ids without foreign keys, so a nickname can exist before its player
 * has a profile.
 */
#include "server/records.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

#include <stdexcept>

#include "server/unicode.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeout = 2000;  // ms

// Setting the version is a write, so records that can only be read are found out at once.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS profiles(
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL UNIQUE,
        alias TEXT NOT NULL DEFAULT (lower(hex(randomblob(8)))),
        inventory TEXT NOT NULL,
        cars TEXT NOT NULL,
        promo_codes TEXT NOT NULL,
        lottery_states TEXT NOT NULL,
        gold INTEGER NOT NULL,
        credits INTEGER NOT NULL,
        exp INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS stats(user_id TEXT PRIMARY KEY, stats TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS nicknames(
        user_id TEXT PRIMARY KEY,
        nickname TEXT NOT NULL,
        comparison_key TEXT NOT NULL UNIQUE);
    PRAGMA user_version = 1;
    COMMIT;
)";

// Meant for a query with one text parameter and at most one row: it reads the first column of the
// first row and ignores the rest.
std::optional<std::string> FindText(const SQLite::Database& database, const char* sql, const std::string& key) {
    SQLite::Statement query(database, sql);
    query.bind(1, key);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

// Values bind in order, the first to ?1. The result is the number of rows changed, by which
// ClaimNickname recognises a refusal.
int Write(const SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement.exec();
}

}  // namespace

Records::Records(const fs::path& folder) {
    const fs::path file = folder / "records.db";
    // create_directories returns true when it has made the folder, so the permissions of an
    // existing one are left alone.
    try {
        // User ids are the players' only keys.
        if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
        database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                       BusyTimeout);
        // Comes before the schema, which writes to the file. The argument 1 ends the check at the
        // first problem.
        if (database_->execAndGet("PRAGMA quick_check(1)").getString() != "ok")
            throw std::runtime_error("the file is damaged");
        // Runs at each start: IF NOT EXISTS keeps the tables and rows that are there, and the
        // transaction sets up tables and version together or not at all.
        database_->exec(Schema);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open the server's records {}: {}", file.string(), error.what()));
    }
}

// The header just declares SQLite::Database, and its deletion needs the full type.
Records::~Records() = default;

std::optional<Profile> Records::FindProfile(const std::string& userId) const {
    SQLite::Statement query(*database_, R"(
        SELECT inventory, cars, promo_codes, lottery_states, gold, credits, exp FROM profiles WHERE user_id = ?)");
    query.bind(1, userId);
    if (!query.executeStep()) return std::nullopt;
    // The seven columns fill Profile by position, so the SELECT list must follow the order of its
    // fields; swapping two of the same type would still compile.
    return query.getColumns<Profile, 7>();
}

void Records::SaveProfile(const std::string& userId, const Profile& profile) {
    // Updating in place keeps the row's id and alias, which come from defaults at the first
    // insert. REPLACE would delete the row and make both anew, changing the player's alias and
    // their place among equals.
    Write(*database_, R"(
        INSERT INTO profiles(user_id, inventory, cars, promo_codes, lottery_states, gold, credits, exp)
        VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
        ON CONFLICT(user_id) DO UPDATE
        SET inventory = ?2, cars = ?3, promo_codes = ?4, lottery_states = ?5, gold = ?6, credits = ?7, exp = ?8)",
          userId, profile.inventory, profile.cars, profile.promoCodes, profile.lotteryStates, profile.gold,
          profile.credits, profile.exp);
}

std::optional<std::string> Records::FindStats(const std::string& userId) const {
    return FindText(*database_, "SELECT stats FROM stats WHERE user_id = ?", userId);
}

void Records::SaveStats(const std::string& userId, const std::string& stats) {
    // REPLACE is enough here, as the row holds nothing beyond the two values given.
    Write(*database_, "REPLACE INTO stats VALUES(?, ?)", userId, stats);
}

std::optional<std::string> Records::FindNickname(const std::string& userId) const {
    return FindText(*database_, "SELECT nickname FROM nicknames WHERE user_id = ?", userId);
}

bool Records::ClaimNickname(const std::string& userId, const std::string& nickname) {
    // The SELECT yields one row unless another player holds the key; with no row, nothing is
    // written and the count is 0. Leaving out the player's own row lets them choose a name with
    // the same key as their present one. REPLACE drops their old row, which frees its key.
    return Write(*database_, R"(
        REPLACE INTO nicknames SELECT ?1, ?2, ?3
        WHERE NOT EXISTS (SELECT 1 FROM nicknames WHERE comparison_key = ?3 AND user_id != ?1))",
                 userId, nickname, ComparisonKey(nickname)) > 0;
}

std::vector<Standing> Records::Standings() const {
    // The LEFT JOIN keeps players without a nickname, and ifnull turns their null into the empty
    // text that Standing expects. The four columns fill Standing by position.
    SQLite::Statement query(*database_, R"(
        SELECT user_id, alias, ifnull(nickname, ''), exp
        FROM profiles LEFT JOIN nicknames USING(user_id) ORDER BY exp DESC, id)");
    std::vector<Standing> standings;
    while (query.executeStep()) standings.push_back(query.getColumns<Standing, 4>());
    return standings;
}

}  // namespace server
