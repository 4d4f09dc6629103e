/*
 * Turns a parsed form into the JSON reply for a request about profiles, statistics, nicknames,
 * promo codes or rankings. An endpoint with several actions picks a private handler by the form's
 * "action" field, and the handler reads and checks its fields before it calls the records. The
 * helpers at the top throw BadRequest for a bad field, so control leaves before a write, while a
 * refused nickname returns normally. Stored documents keep the text that arrived; parsing serves
 * to check their shape. There is no lock here, so callers that share one object across threads
 * must take turns.
 */
#include "server/api.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <utility>

#include "server/unicode.h"

namespace server {
namespace {

constexpr std::size_t MaxKeyBytes = 128;  // an action or a user id
// Far above the 80 bytes that 20 characters of UTF-8 can take, so a nickname that is somewhat too
// long still gets the readable refusal instead of a BadRequest.
constexpr std::size_t MaxTypedBytes = 4096;
constexpr std::size_t MaxDocumentBytes = std::size_t{256} * 1024;
constexpr int MaxNicknameLength = 20;  // characters
constexpr int TopSize = 10;
constexpr int NeighboursEachSide = 2;

const std::string& Action(const Form& form) {
    return form.Text("action", MaxKeyBytes);
}

BadRequest UnknownAction() {
    return BadRequest("The action is unknown.");
}

// The id becomes a key in the records as it stands, so an empty or unprintable one is refused
// here. The reference points into the form and must not outlive it.
const std::string& UserId(const Form& form) {
    const std::string& id = form.Text("user_id", MaxKeyBytes);
    if (id.empty() || HasUnprintable(id)) throw BadRequest("The field \"user_id\" is malformed.");
    return id;
}

// A JSON text of the right shape. Anything else, once stored, would stop the player's game at its next start.
const std::string& Document(const Form& form, const std::string& name, bool (*hasShape)(const Json&)) {
    const std::string& text = form.Text(name, MaxDocumentBytes);
    // A wrong shape falls out of the try block to the second message, while a parse error, or an
    // exception from the shape check, gets the first.
    try {
        if (hasShape(ParseShallow(text))) return text;
    } catch (const std::exception&) {
        throw BadRequest(fmt::format("The field \"{}\" is not acceptable JSON.", name));
    }
    throw BadRequest(fmt::format("The field \"{}\" has the wrong shape.", name));
}

bool IsCounts(const Json& value) {
    return IsMapOf(value, IsInt);
}

// IsCounts is the check for the inner values, so what a car maps to must pass the same test as the
// inventory.
bool IsCars(const Json& value) {
    return IsMapOf(value, IsCounts);
}

bool IsPromoCodes(const Json& value) {
    return value.is_null() || IsListOf(value, IsText);  // the game reads null as the empty list
}

bool IsLotteryStates(const Json& value) {
    return IsMapOf(value, IsText);
}

// Members not named here are ignored, so a document with extra ones passes. The speed record may
// be a fraction, but the four race counts must be integers.
bool IsStats(const Json& value) {
    const Json& races = Member(value, "races");
    for (const char* count : {"total", "wins", "losses", "draws"})
        if (!IsInt(Member(races, count))) return false;
    return Member(races, "speedRecord").is_number() && IsCounts(Member(value, "containers"));
}

// 1 is first; 0 is not ranked.
int PositionOf(const std::vector<Standing>& ranking, const std::string& userId) {
    const auto found = std::ranges::find(ranking, userId, &Standing::userId);
    // The index counts from zero, so one is added: a player at index 3 has position 4, which
    // leaves 0 free for a player who is absent.
    return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

// Both ends are inclusive and count from 1. `last` may lie past the ranking, where the loop stops
// by itself, but `first` must be at least 1 because of the index below. With 12 players, 11 to 13
// gives two rows.
Json Rows(const std::vector<Standing>& ranking, int first, int last, const std::string& askingId) {
    Json rows = Json::array();
    for (int position = first; position <= last && position <= std::ssize(ranking); ++position) {
        const Standing& player = ranking[position - 1];
        // The asking player's row carries the id they sent, by which the game can find it; other
        // rows carry the alias. Without a nickname, an alias that starts with 3fa9 gives "Racer
        // 3fa9".
        rows.push_back({{"position", position},
                        {"user_id", player.userId == askingId ? player.userId : player.alias},
                        {"nickname", player.nickname.empty() ? "Racer " + player.alias.substr(0, 4) : player.nickname},
                        {"exp", player.exp}});
    }
    return rows;
}

Json NicknameReply(const std::string& status, const std::string& nickname = {}) {
    return {{"status", status}, {"nickname", nickname}};
}

}  // namespace

// `records` is kept by reference and must outlive this object, while the config is held by value.
Api::Api(Records& records, ServerConfig config) : records_(records), config_(std::move(config)) {}

// The action is settled before the user id is read, so an unknown action is the error reported
// even when the id is bad too.
Json Api::UserData(const Form& form) {
    if (Action(form) == "get_user_data") return GetUserData(UserId(form));
    if (Action(form) == "update_user_data") return UpdateUserData(UserId(form), form);
    throw UnknownAction();
}

Json Api::GetUserData(const std::string& userId) const {
    // The empty profile is what starts the tutorial.
    const Profile profile = records_.FindProfile(userId).value_or(Profile{});
    // The four documents go out as JSON strings, not as nested objects. The ban is the text "1" or
    // "0", and min_version is null when the config sets none.
    return {{"success", true},
            {"user_data",
             {{"inventory", profile.inventory},
              {"cars", profile.cars},
              {"promo_codes", profile.promoCodes},
              {"lottery_states", profile.lotteryStates},
              {"ban", config_.bannedIds.contains(userId) ? "1" : "0"}}},
            {"min_version", config_.minVersion ? Json(*config_.minVersion) : Json()},
            {"is_russian", config_.isRussian}};
}

// The profile is assembled in full before the save, so a bad last field leaves the stored one
// untouched. There is no partial update: a missing field throws.
Json Api::UpdateUserData(const std::string& userId, const Form& form) {
    Profile profile;
    profile.inventory = Document(form, "inventory", IsCounts);
    profile.cars = Document(form, "cars", IsCars);
    profile.promoCodes = Document(form, "promo_codes", IsPromoCodes);
    profile.lotteryStates = Document(form, "lottery_states", IsLotteryStates);
    profile.gold = form.Int("gold");
    profile.credits = form.Int("credits");
    profile.exp = form.Int("exp");
    records_.SaveProfile(userId, profile);
    return {{"success", true}};
}

Json Api::Stats(const Form& form) {
    if (Action(form) == "get_stats") return GetStats(UserId(form));
    if (Action(form) == "sync_stats") return SyncStats(UserId(form), form);
    throw UnknownAction();
}

// Unlike a missing profile, missing statistics are reported, with success false and stats null.
// Stored text is parsed so that it goes out as nested JSON.
Json Api::GetStats(const std::string& userId) const {
    const auto stats = records_.FindStats(userId);
    return {{"success", stats.has_value()}, {"stats", stats ? ParseShallow(*stats) : Json()}};
}

Json Api::SyncStats(const std::string& userId, const Form& form) {
    records_.SaveStats(userId, Document(form, "stats", IsStats));
    return {{"success", true}};
}

Json Api::Nickname(const Form& form) {
    if (Action(form) == "get") return GetNickname(UserId(form));
    if (Action(form) == "set") return SetNickname(UserId(form), form);
    throw UnknownAction();
}

Json Api::GetNickname(const std::string& userId) const {
    return NicknameReply("success", records_.FindNickname(userId).value_or(""));
}

// A refusal is an ordinary reply, whose status the game shows to the player.
Json Api::SetNickname(const std::string& userId, const Form& form) {
    const std::string& nickname = form.Text("nickname", MaxTypedBytes);
    // Blankness is judged by the same key that ClaimNickname compares, so a name whose key is
    // empty is turned away before it could occupy that key.
    if (ComparisonKey(nickname).empty()) return NicknameReply("A nickname cannot be blank.");
    if (CountCharacters(nickname) > MaxNicknameLength)
        return NicknameReply(fmt::format("A nickname can have at most {} characters.", MaxNicknameLength));
    if (HasUnprintable(nickname)) return NicknameReply("A nickname cannot have invisible characters.");
    // The claim comes last because it is the one step that changes the records. It tests and
    // writes together, so no separate look-up is needed before it.
    if (!records_.ClaimNickname(userId, nickname)) return NicknameReply("This nickname is already taken.");
    return NicknameReply("success", nickname);
}

// The request names no player: it is the game that remembers which codes were used.
Json Api::Redeem(const Form& form) {
    const auto found = config_.promoCodes.find(form.Text("promoCode", MaxTypedBytes));
    if (found == config_.promoCodes.end())
        return {{"status", "error"}, {"prize", ""}, {"message", "There is no such promo code."}, {"amount", 0}};
    return {{"status", "success"}, {"prize", found->second.prize}, {"message", ""}, {"amount", found->second.amount}};
}

// Banned players are removed before positions are counted, so those below move up: with the second
// of three banned, the third gets position 2. The banned player then gets position 0, like someone
// without a profile. The order from Standings is kept, which PositionOf and Rows rely on.
std::vector<Standing> Api::Ranking() const {
    std::vector<Standing> ranking = records_.Standings();
    std::erase_if(ranking, [&](const Standing& player) { return config_.bannedIds.contains(player.userId); });
    return ranking;
}

Json Api::Leaderboard(const Form& form) {
    const std::string& userId = UserId(form);
    // One copy of the ranking serves the position and both lists, so they agree with each other.
    const std::vector<Standing> ranking = Ranking();
    const int position = PositionOf(ranking, userId);
    Json around = Json::array();
    // The second list starts below the top ten so that no row appears twice: position 11 gives
    // max(9, 11) = 11 to 13, and position 15 gives 13 to 17. For a player in the top ten or not
    // ranked, it stays an empty array.
    if (position > TopSize)
        around =
            Rows(ranking, std::max(position - NeighboursEachSide, TopSize + 1), position + NeighboursEachSide, userId);
    return {{"top", Rows(ranking, 1, TopSize, userId)}, {"aroundPlayer", around}};
}

Json Api::LeaderboardPosition(const Form& form) {
    const std::string& userId = UserId(form);
    return {{"position", PositionOf(Ranking(), userId)}};
}

// The instant is passed in, so the caller chooses the clock. The text is UTC but carries no zone
// mark, which a reader has to know.
Json Api::Time(std::chrono::system_clock::time_point now) {
    const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(now));
    return {{"server_time", fmt::format("{:%Y-%m-%d %H:%M:%S}", utc)}};
}

}  // namespace server
