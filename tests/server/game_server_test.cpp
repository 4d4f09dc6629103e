/*
 * Runs the game server inside the test process and checks its answers to real HTTP requests. The
 * fixture starts a server on the test's scratch folder, and the helpers wrap the common requests
 * and return the parsed JSON. Restarting swaps the server but keeps the folder, so whatever is
 * read back afterwards came from disk. Tests also restart to pass in other settings, such as a
 * fixed clock, a configuration or an error callback.
 */
#include "server/game_server.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <optional>
#include <thread>

#include "server_fixture.h"

namespace server {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* SomeStats =
    R"({"races":{"total":12,"wins":7,"losses":4,"draws":1,"speedRecord":250.5},"containers":{"RacerContainer":2}})";

class GameServerTest : public ServerFixture {
protected:
    GameServerTest() { Restart(); }

    // Stops the running server before another opens the same folder, and always overrides the data
    // folder in the given settings. The port is read again after a start because the requests go
    // to it. If the new server throws while starting, none is left running and the old port number
    // stays.
    void Restart(ServerSettings settings = {}) {
        gameServer.reset();
        settings.dataDir = folder;
        port = gameServer.emplace(std::move(settings)).Port();
    }

    Reply SetNickname(const std::string& userId, const std::string& nickname) const {
        return Post("/api/nickname.php", {{"action", "set"}, {"user_id", userId}, {"nickname", nickname}});
    }

    json Nickname(const std::string& userId) const {
        return Post("/api/nickname.php", {{"action", "get"}, {"user_id", userId}}).json;
    }

    json Stats(const std::string& userId) const {
        return Post("/api/stats.php", {{"action", "get_stats"}, {"user_id", userId}}).json;
    }

    json Board(const std::string& userId) const { return Post("/api/leaderboard.php", {{"user_id", userId}}).json; }

    json Position(const std::string& userId) const {
        return Post("/api/leaderboard_pos.php", {{"user_id", userId}}).json["position"];
    }

    // Takes one field from each row. A null in place of the array gives an empty list, while a row
    // that lacks the field throws.
    static std::vector<int> Column(const json& rows, const char* name) {
        std::vector<int> values;
        for (const json& row : rows) values.push_back(row.at(name));
        return values;
    }

    std::optional<GameServer> gameServer;
};

TEST_F(GameServerTest, AnswersProbesAndTellsTheTime) {
    using namespace std::chrono;
    // The month, day, minute and second have one digit, so the answer also shows that they are
    // padded with zeros. The hour shows a 24-hour clock.
    Restart({.clock = [] { return sys_days(2031y / March / 9) + 23h + 5min + 7s; }});

    EXPECT_EQ(ToReply(Client().Get("/")).status, 200);
    EXPECT_EQ(ToReply(Client().Get("/api/get-time.php")).json, json({{"server_time", "2031-03-09 23:05:07"}}));
}

// A player who never uploaded still gets usable defaults: empty JSON texts, a blank nickname and
// position 0, which stands for unranked. Only the statistics answer that there are none.
TEST_F(GameServerTest, GivesAStrangerTheEmptyProfile) {
    EXPECT_EQ(Download("stranger").json, json::parse(R"({"success": true, "min_version": null, "is_russian": false,
        "user_data": {"inventory": "{}", "cars": "{}", "promo_codes": "[]", "lottery_states": "{}", "ban": "0"}})"));
    EXPECT_EQ(Stats("stranger")["success"], false);
    EXPECT_EQ(Nickname("stranger"), json({{"status", "success"}, {"nickname", ""}}));
    EXPECT_EQ(Position("stranger"), 0);
    EXPECT_EQ(Board("stranger"), json::parse(R"({"top": [], "aroundPlayer": []})"));
}

TEST_F(GameServerTest, KeepsEachPlayersLatestRecordsAcrossARestart) {
    // An id made of quotes and SQL has to be kept as plain data, or the records read back below
    // would be damaged.
    const std::string id = "x'); DROP TABLE profiles; --";
    json inventory;
    for (int i = 0; i < 2000; ++i) inventory[fmt::format("Item{}", i)] = i;  // far over 8 KB
    const Fields latest = Upload(id, {{"inventory", inventory.dump()}});
    // The default upload goes in first so that the next one has something to replace. The other
    // player's upload after it must leave this profile alone.
    Post("/api/api.php", Upload(id));
    ASSERT_EQ(Post("/api/api.php", latest).status, 200);
    Post("/api/api.php", Upload("other"));
    Post("/api/stats.php", {{"action", "sync_stats"}, {"user_id", id}, {"stats", SomeStats}});
    SetNickname(id, "  Гонщик");

    Restart();

    const json profile = Download(id).json["user_data"];
    // The fields are compared as text, so the server must return them exactly as they were
    // uploaded.
    for (const char* field : {"inventory", "cars", "promo_codes", "lottery_states"})
        EXPECT_EQ(profile[field], latest.at(field)) << field;
    EXPECT_EQ(Stats(id), json({{"success", true}, {"stats", json::parse(SomeStats)}}));
    EXPECT_EQ(Nickname(id)["nickname"], "  Гонщик");
}

TEST_F(GameServerTest, FollowsItsConfiguration) {
    Restart({.config = ServerConfig::Load(WriteFile("config.json", R"({"min_version": "1.2", "is_russian": true,
        "banned_ids": ["cheat"], "promo_codes": {"ПРИЗ": {"prize": "Gold", "amount": 7}}})"))});
    Post("/api/api.php", Upload("cheat"));

    const json reply = Download("cheat").json;
    EXPECT_EQ(reply["user_data"]["ban"], "1");
    EXPECT_EQ(reply["min_version"], "1.2");
    EXPECT_EQ(reply["is_russian"], true);
    EXPECT_EQ(Download("honest").json["user_data"]["ban"], "0");
    // The upload gave this player experience, but a ban keeps a player out of the ranking, so the
    // position is 0 as for a stranger.
    EXPECT_EQ(Position("cheat"), 0);

    EXPECT_EQ(Post("/api/reedem.php", {{"promoCode", "ПРИЗ"}}).json,
              json({{"status", "success"}, {"prize", "Gold"}, {"message", ""}, {"amount", 7}}));
    // An unknown code is an ordinary answer with status 200. The refusal and its reason are in the
    // body.
    const Reply refusal = Post("/api/reedem.php", {{"promoCode", "NOPE"}});
    EXPECT_EQ(refusal.status, 200);
    EXPECT_NE(refusal.json["status"], "success");
    EXPECT_NE(refusal.json["message"], "");
}

TEST_F(GameServerTest, NamesTheFileAndFieldOfABadConfiguration) {
    // Pairs a configuration with a piece of text that the error must contain. A misspelt key is an
    // error rather than being ignored, and a lower-case promo code is refused by its name, while
    // FREE gets past that and fails on its fields.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "object"},
        {R"({"min_version": "one"})", "min_version"},
        {R"({"is_russian": 1})", "is_russian"},
        {R"({"banned_ids": [1]})", "banned_ids"},
        {R"({"baned_ids": []})", "baned_ids"},
        {R"({"promo_codes": {"free": {"prize": "Gold", "amount": 1}}})", "promo_codes.free"},
        {R"({"promo_codes": {"FREE": 3}})", "promo_codes.FREE.prize"},
        {R"({"promo_codes": {"FREE": {"prize": "Gold", "amount": -1}}})", "promo_codes.FREE.amount"},
    };
    for (const auto& [text, field] : cases) {
        const auto file = WriteFile("config.json", text);
        EXPECT_THAT([&] { ServerConfig::Load(file); },
                    ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("config.json"), HasSubstr(field))));
    }
}

TEST_F(GameServerTest, RefusesNicknamesInWordsAPlayerCanRead) {
    ASSERT_EQ(SetNickname("first", "Молния").json["status"], "success");
    // A nickname is taken even if it differs only in letter case or surrounding spaces, in
    // Cyrillic too. The last case has 21 characters, one over the limit.
    const std::pair<std::string, const char*> cases[] = {
        {"Молния", "taken"}, {" мОЛНИЯ ", "taken"},       {"", "blank"},
        {"   ", "blank"},    {"two\nlines", "invisible"}, {std::string(21, 'x'), "at most 20"},
    };
    for (const auto& [nickname, reason] : cases) {
        const Reply reply = SetNickname("second", nickname);
        EXPECT_EQ(reply.status, 200) << nickname;
        EXPECT_THAT(reply.json["status"].get<std::string>(), HasSubstr(reason));
    }
    EXPECT_EQ(Nickname("first")["nickname"], "Молния");
    EXPECT_EQ(Nickname("second")["nickname"], "");

    EXPECT_EQ(SetNickname("first", "МОЛНИЯ").json["status"], "success") << "one's own is not taken";
    // This name has exactly 20 letters, which take 40 bytes in UTF-8. Taking it also gives up the
    // old name, which the next line relies on.
    EXPECT_EQ(SetNickname("first", "ДвадцатьБуквКириллиц").json["status"], "success") << "characters, not bytes";
    EXPECT_EQ(SetNickname("second", "Молния").json["status"], "success") << "given up, it is free again";
}

TEST_F(GameServerTest, RanksByExperienceAndShowsTheNeighboursOfAPlayerBelowTheTop) {
    for (int i = 1; i <= 16; ++i)
        Post("/api/api.php", Upload(fmt::format("player{}", i), {{"exp", std::to_string(i * 100)}}));
    // Two players now have 100 experience. The one who had it first ranks higher, and sending the
    // same value again does not cost player1 that place: player1 is 16th and late is 17th.
    Post("/api/api.php", Upload("late", {{"exp", "100"}}));
    Post("/api/api.php", Upload("player1", {{"exp", "100"}}));

    EXPECT_THAT(Column(Board("player16")["top"], "exp"),
                ElementsAre(1600, 1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700));
    // The neighbours are up to two places on either side, without the top ten. Position 11 gives
    // 11 to 13, because 9 and 10 are in the top list, position 17 has nobody below it, and
    // position 10 needs no neighbours.
    const std::tuple<const char*, int, std::vector<int>> cases[] = {{"player7", 10, {}},
                                                                    {"player6", 11, {11, 12, 13}},
                                                                    {"player1", 16, {14, 15, 16, 17}},
                                                                    {"late", 17, {15, 16, 17}}};
    for (const auto& [id, position, around] : cases) {
        EXPECT_EQ(Position(id), position) << id;
        EXPECT_EQ(Column(Board(id)["aroundPlayer"], "position"), around) << id;
    }
}

TEST_F(GameServerTest, ShowsOtherPlayersUnderAStableAlias) {
    Post("/api/api.php", Upload("secret-rival", {{"exp", "900"}}));
    Post("/api/api.php", Upload("me"));
    SetNickname("secret-rival", "Rival");

    const json board = Board("me");
    EXPECT_EQ(board["top"][0]["nickname"], "Rival");
    EXPECT_EQ(board["top"][1]["user_id"], "me");
    // The whole reply is searched, so the real id may not turn up in any field.
    EXPECT_THAT(board.dump(), testing::Not(HasSubstr("secret-rival")));
    EXPECT_EQ(Download(board["top"][0]["user_id"]).json["user_data"]["cars"], "{}") << "an alias opens nothing";

    Restart();
    Post("/api/api.php", Upload("secret-rival", {{"exp", "900"}}));
    // The boards are compared whole, so the alias must come out the same after a restart and
    // another upload.
    EXPECT_EQ(Board("me"), board);
}

TEST_F(GameServerTest, RejectsBadRequestsAndChangesNothing) {
    Post("/api/api.php", Upload("me"));
    const json before = Download("me").json;
    const auto expectRejected = [](const Reply& reply, int status) {
        EXPECT_EQ(reply.status, status);
        EXPECT_TRUE(reply.json.contains("error"));
    };

    // Holds a field, a bad value and the expected status: 413 for a value that is too long, 400
    // for one that is malformed. 2147483648 is one more than a signed 32-bit integer can hold. The
    // 100,000 brackets are within the size limit but nested far too deep.
    const std::tuple<const char*, std::string, int> badFields[] = {
        {"action", "erase", 400},
        {"user_id", "", 400},
        {"user_id", std::string(129, 'x'), 413},
        {"inventory", "{", 400},
        {"inventory", R"({"Gold":"5"})", 400},
        {"inventory", R"({"Gold":2147483648})", 400},
        {"inventory", std::string(100'000, '['), 400},
        {"inventory", std::string(300'000, 'x'), 413},
        {"inventory", std::string(2'000'000, 'x'), 413},
        {"cars", R"({"Fiastro":3})", 400},
        {"promo_codes", "[\"\xff\"]", 400},
        {"promo_codes", "{}", 400},
        {"lottery_states", R"({"LotteryState_StartBox":{}})", 400},
        {"gold", "1,000", 400},
        {"exp", "2147483648", 400},
    };
    for (const auto& [field, value, status] : badFields) {
        SCOPED_TRACE(fmt::format("{} = {:.30}", field, value));
        // The inventory differs from the stored one, so if a bad upload were accepted, the
        // comparison with the earlier profile at the end would show it.
        Fields fields = Upload("me", {{"inventory", "{}"}});
        fields[field] = value;
        expectRejected(Post("/api/api.php", fields), status);
        // The same upload without the field at all must be refused too, so none of the listed
        // fields is optional.
        fields.erase(field);
        expectRejected(Post("/api/api.php", fields), 400);
    }
    // These bodies are sent raw because the usual helper would encode them properly: a cut-off
    // escape, one that is not hexadecimal, an encoded zero byte and a repeated field.
    for (const char* body : {"user_id=%", "user_id=%zz", "user_id=a%00b", "user_id=a&user_id=b"})
        expectRejected(ToReply(Client().Post("/api/leaderboard.php", body, "application/x-www-form-urlencoded")), 400);
    for (const char* path : {"/api/stats.php", "/api/nickname.php", "/api/reedem.php"})
        expectRejected(Post(path, {{"action", "erase"}, {"user_id", "me"}}), 400);
    expectRejected(Post("/api/stats.php", {{"action", "sync_stats"}, {"user_id", "me"}, {"stats", "{}"}}), 400);
    expectRejected(Post("/api/other.php", {{"user_id", "me"}}), 404);

    EXPECT_EQ(Download("me").json, before);
    EXPECT_EQ(Stats("me")["success"], false);
}

TEST_F(GameServerTest, GivesAContestedNicknameToOnePlayer) {
    std::atomic<int> winners = 0;
    {
        // The threads join when this vector is destroyed at the end of the block, so the count is
        // final before it is checked.
        std::vector<std::jthread> players;
        for (int i = 0; i < 4; ++i)
            players.emplace_back(
                [&, i] { winners += SetNickname(std::to_string(i), "Ace").json["status"] == "success"; });
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(GameServerTest, NeverAnswersWithAnEmptyProfileWhenItsRecordsFail) {
    std::string reported;
    Restart({.reportError = [&](const std::string& error) { reported = error; }});
    // Removes the table through a second connection while the server is running, so that its next
    // read fails.
    SQLite::Database((folder / "records.db").string(), SQLite::OPEN_READWRITE).exec("DROP TABLE profiles");

    // A failed read must not look like the empty profile that a stranger gets with status 200.
    EXPECT_EQ(Download("me").status, 500);
    // The server is stopped before the text is read, so its error callback can no longer be
    // writing to it.
    gameServer.reset();
    EXPECT_THAT(reported, HasSubstr("profiles"));

    WriteFile("records.db", std::string(5000, 'x'));
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("records.db")));
    // The unreadable file must be left as it was, not replaced by a new database.
    EXPECT_EQ(std::filesystem::file_size(folder / "records.db"), 5000u);
}

TEST_F(GameServerTest, RefusesAPortThatIsTaken) {
    // The second server has a folder of its own, so the port is the only thing the two can clash
    // over.
    const auto startSecond = [&] { GameServer second({.dataDir = folder / "second", .port = port}); };
    EXPECT_THAT(startSecond, ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(port))));
}

}  // namespace
}  // namespace server
