// Damaged input, made by mutating good examples: requests to the local server, its replies to the game, and the texts
// that the game keeps in its save. None may crash, hang or be taken for good input of another shape.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "player/flat_reply.h"
#include "player/profile_data.h"
#include "server/api.h"
#include "server/records.h"
#include "support/temp_folder.h"

namespace {

// CI takes a short run; HOLESHOT_MUTATIONS asks for a long one.
int MutationCount() {
    const char* asked = std::getenv("HOLESHOT_MUTATIONS");
    // A value that is not a number becomes 0 rounds, and the server test then fails because
    // nothing was refused.
    return asked ? std::atoi(asked) : 3000;
}

// Makes damaged copies of good texts from a seeded generator, so a failing round comes back on the
// next run. Each draw moves the generator on: adding a token or reordering the draws changes the
// inputs that follow.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // One to four random edits: a byte changed, a run cut out or repeated, or a token that parsers find hard.
    std::string Mutate(std::string text) {
        static const std::vector<std::string> tokens = {"{",
                                                        "}",
                                                        "[",
                                                        "]",
                                                        "\"",
                                                        ":",
                                                        ",",
                                                        "null",
                                                        "true",
                                                        "-1",
                                                        "2147483648",
                                                        "1e999",
                                                        "-0",
                                                        "NaN",
                                                        "\\u0000",
                                                        "\\ud800",
                                                        "\xff",
                                                        "\xc3",
                                                        "%",
                                                        "%zz",
                                                        "%00",
                                                        "&",
                                                        "=",
                                                        "+",
                                                        std::string(300, '['),
                                                        std::string(9000, 'x')};
        // The count is drawn once, from 1 to 4, and each edit works on the result of the one
        // before.
        for (int edit = Below(4) + 1; edit > 0; --edit) {
            // An empty text has no position to draw, as Below needs a bound of at least 1.
            // Otherwise the position lies inside the text, so erase, substr and insert do not
            // throw for it.
            const size_t at = text.empty() ? 0 : Below(static_cast<int>(text.size()));
            switch (Below(4)) {
                case 0:
                    if (!text.empty()) text[at] = static_cast<char>(Below(256));
                    break;
                // Cuts 1 to 8 bytes; erase stops at the end of the text, so a cut near the end is
                // just shorter.
                case 1: text.erase(at, Below(8) + 1); break;
                // Repeats 1 to 16 bytes in place: "abc" at position 1 with length 2 becomes
                // "abcbc".
                case 2: text.insert(at, text.substr(at, Below(16) + 1)); break;
                default: text.insert(at, tokens[Below(static_cast<int>(tokens.size()))]);
            }
        }
        return text;
    }

    // Returns a reference into the list, so the list must outlive it, and must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(static_cast<int>(from.size()))];
    }

private:
    // The distribution includes both of its ends, hence the bound less one: Below(4) gives 0 to 3.
    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }

    std::mt19937 random_;
};

// The JSON values are percent-encoded inside a form, so one edit can break the form, an escape or
// the JSON within. The action is put in front by the example that uses this text.
const std::string Profile =
    "user_id=device-1&inventory=%7B%22Credits%22%3A3825%2C%22FreeEXP%22%3A127%7D"
    "&cars=%7B%22Fiastro%22%3A%7B%22e%22%3A1%7D%7D&promo_codes=%5B%22HOLESHOT%22%5D&lottery_states=%7B%7D"
    "&gold=0&credits=3825&exp=127";

}  // namespace

// The records are shared by all the rounds, so a damaged request that is accepted leaves its data
// for the later ones to meet.
TEST(Mutations, TheLocalServerAnswersDamagedRequestsWithAClientErrorOrAReply) {
    const TempFolder folder;
    server::Records records(folder.Path());
    // The promo code has to exist here for the undamaged Redeem example to be accepted.
    server::Api api(records, {.promoCodes = {{"HOLESHOT", {.prize = "Gold", .amount = 100}}}});
    using Endpoint = engine::Json (server::Api::*)(const server::Form&);
    // Each body is paired with the method that takes it, so its mutations go to that same
    // endpoint.
    const std::vector<std::pair<Endpoint, std::string>> examples = {
        {&server::Api::UserData, "action=get_user_data&user_id=device-1"},
        {&server::Api::UserData, "action=update_user_data&" + Profile},
        {&server::Api::Stats, "action=get_stats&user_id=device-1"},
        {&server::Api::Stats,
         "action=sync_stats&user_id=device-1&stats=%7B%22races%22%3A%7B%22total%22%3A1%2C%22wins%22%3A1%2C%22losses%22"
         "%3A0%2C%22draws%22%3A0%2C%22speedRecord%22%3A140.5%7D%2C%22containers%22%3A%7B%7D%7D"},
        {&server::Api::Nickname, "action=set&user_id=device-1&nickname=Dune+Runner"},
        {&server::Api::Nickname, "action=get&user_id=device-1"},
        {&server::Api::Redeem, "promoCode=HOLESHOT"},
        {&server::Api::Leaderboard, "user_id=device-1"},
        {&server::Api::LeaderboardPosition, "user_id=device-1"}};
    // The good examples must pass first; otherwise a refusal in the rounds below would say nothing
    // about the damage.
    for (const auto& [endpoint, body] : examples) ASSERT_NO_THROW((api.*endpoint)(server::Form(body))) << body;

    Mutator mutator(11);
    int refused = 0;
    for (int round = 0; round < MutationCount(); ++round) {
        const auto& [endpoint, example] = mutator.Pick(examples);
        const std::string body = mutator.Mutate(example);
        try {
            // The form is parsed inside the try as well, so a BadRequest from either step counts
            // as a refusal. An exception of another type leaves the loop and fails the test.
            const engine::Json reply = (api.*endpoint)(server::Form(body));
            ASSERT_TRUE(reply.is_object()) << body;
        } catch (const server::BadRequest& error) {
            // The status must blame the client: 400 passes, 500 does not.
            ASSERT_GE(error.status, 400) << body;
            ASSERT_LT(error.status, 500) << body;
            ++refused;
        }
    }
    // Shows that the mutations do reach the refusing code; if every round were accepted, the
    // checks on the status would never have run.
    EXPECT_GT(refused, 0);
    // What it acknowledged last is still readable as a profile.
    EXPECT_TRUE(api.UserData(server::Form("action=get_user_data&user_id=device-1")).contains("success"));
}

// The two halves of a round differ in how damage may show: a reply has to parse to nothing or be
// readable field by field, without an exception, while a saved text may also throw JsonError.
TEST(Mutations, TheGameReadsDamagedRepliesAndSavedTextsAsEmptyOrAnError) {
    const std::vector<std::string> replies = {
        R"({"status":"success","prize":"Gold","message":"","amount":100})",
        R"({"top":[{"user_id":"a1b2","nickname":"Dune Runner","experience":1200,"position":1}],"aroundPlayer":[]})",
        R"({"status":"success","nickname":"Dune Runner"})", R"({"position":3})", R"({"time":"2030-06-15 12:00:00"})"};
    const std::vector<std::string> saved = {
        R"({"Credits": 3825, "FreeEXP": 127})",
        R"({"Fiastro": {"b": 0, "t": 1, "tr": 0, "e": 2, "tu": 0, "i": 0, "n": 5}})", R"(["HOLESHOT","GREENLIGHT"])",
        R"({"StartBox":"{\"index\":2}"})"};

    Mutator mutator(12);
    for (int round = 0; round < MutationCount(); ++round) {
        if (const auto reply = FlatReply::Parse(mutator.Mutate(mutator.Pick(replies)))) {
            // Every field is asked of every reply, whatever its shape, so absent fields and fields
            // of a wrong type are read too. The values are dropped, since only getting through
            // matters.
            for (const char* field : {"status", "prize", "message", "nickname", "time"}) reply->Text(field);
            for (const char* field : {"amount", "position"}) reply->Int(field);
            for (const FlatReply& row : reply->List("top")) row.Int("experience");
        }

        const std::string text = mutator.Mutate(mutator.Pick(saved));
        try {
            // The same text is read as four types, so readers also meet shapes meant for another.
            // The first JsonError ends the round, and the later readers run only if the earlier
            // ones accepted the text.
            for (const auto& [item, count] : FromJsonText<Counts>(text)) ASSERT_FALSE(item.empty() && count < 0);
            // Levels must come out from 0 to 5 whatever the text says: "-1" inserted before the 2
            // of "e" makes -12, which may be refused or corrected but not returned.
            for (const auto& [car, levels] : FromJsonText<OwnedCars>(text))
                for (const int level : {levels.b, levels.t, levels.tr, levels.e, levels.tu, levels.i, levels.n})
                    ASSERT_TRUE(level >= 0 && level <= 5) << text;
            FromJsonText<TextList>(text);
            FromJsonText<TextMap>(text);
        } catch (const engine::JsonError&) {
            // the reader's way of saying that the text is damaged
        }
    }
}
