/*
 * Records races and opened containers in Preferences and exchanges them with the server. The
 * getters read the save each time, so there is no second copy in memory to keep in step. Loading
 * and syncing run as tasks that log a failure and end, leaving the save as it was.
 */
#include "player/stats_manager.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/singleton.h"

using namespace engine;

namespace {

// These name values already in players' saves, so a renamed key would leave the old value unread.
constexpr char TotalKey[] = "stats.races.total";
constexpr char WinsKey[] = "stats.races.wins";
constexpr char LossesKey[] = "stats.races.losses";
constexpr char DrawsKey[] = "stats.races.draws";
constexpr char SpeedRecordKey[] = "stats.races.speedRecord";
constexpr char ContainersKey[] = "stats.containers";

// Throws JsonError.
StatsManager::ServerStatsResponse ReadResponse(std::string_view body) {
    // An empty body counts as a refusal: no success and no stats.
    if (body.empty()) return {};
    const Json reply = ParseJson(body);
    // A missing or null flag reads as false, while one of another type throws.
    if (!FromJson<bool>(MemberOf(reply, "success"))) return {};
    const Json& stats = MemberOf(reply, "stats");
    const Json& races = MemberOf(stats, "races");
    // Success without races leaves stats unset, so the loader has nothing to apply.
    if (races.is_null()) return {.success = true};

    // A count missing from the reply reads as 0.
    const auto count = [&races](const char* name) { return FromJson<int>(MemberOf(races, name)); };
    StatsManager::StatsData data;
    data.races = {count("total"), count("wins"), count("losses"), count("draws"),
                  FromJson<float>(MemberOf(races, "speedRecord"))};
    data.containers = FromJson<Counts>(MemberOf(stats, "containers"));
    return {.success = true, .stats = std::move(data)};
}

// The member names must stay the ones ReadResponse looks up under "stats".
std::string WriteStats(const StatsManager::RaceStats& races, const Counts& containers) {
    return CompactJson({{"races",
                         {{"total", races.total},
                          {"wins", races.wins},
                          {"losses", races.losses},
                          {"draws", races.draws},
                          {"speedRecord", WidenedByDigits(races.speedRecord)}}},
                        {"containers", ToJson(containers)}});
}

}  // namespace

void StatsManager::Awake() {
    RegisterPersistent(Instance, *this);
}

void StatsManager::Start() {
    StartTask(LoadStatsFromServer());
}

void StatsManager::OnApplicationPause(bool paused) {
    if (paused) StartTask(SyncStatsToServer());
}

void StatsManager::OnApplicationQuit() {
    StartTask(SyncStatsToServer());
}

// Counts stop at the int limit instead of wrapping. With a record of 42.5, a race at 40 leaves
// 42.5 in place.
void StatsManager::AddRaceStat(int races, int wins, int losses, int draws, float speedRecord) {
    const RaceStats before = StoredRaces();
    Store(RaceStats{.total = SaturatingAdd(before.total, races),
                    .wins = SaturatingAdd(before.wins, wins),
                    .losses = SaturatingAdd(before.losses, losses),
                    .draws = SaturatingAdd(before.draws, draws),
                    .speedRecord = std::fmax(before.speedRecord, speedRecord)});
    Service<Preferences>().Save();
}

void StatsManager::AddContainerOpenCount(const std::string& containerFileName) {
    Counts containers = StoredContainers();
    // A name not seen before is inserted with 0, so its first opening is stored as 1.
    int& count = containers[containerFileName];
    count = SaturatingAdd(count, 1);
    Store(containers);
    Service<Preferences>().Save();
}

int StatsManager::GetContainerOpenCount(std::string_view containerFileName) const {
    return CountOf(StoredContainers(), containerFileName);
}

Counts StatsManager::GetContainerStats() const {
    Counts opened;
    for (const auto& [name, count] : StoredContainers()) {
        // Skips entries stored as 0, which also keeps them out of what SyncStatsToServer sends.
        if (count > 0) opened[name] = count;
    }
    return opened;
}

// Replaces both the races and the containers and merges nothing, so local container counts that
// the given stats lack are gone afterwards.
void StatsManager::ApplyServerStats(const StatsData& stats) {
    Store(stats.races);
    Store(stats.containers);
    Service<Preferences>().Save();
}

Task<> StatsManager::LoadStatsFromServer() {
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(serverUrl, "get_stats");
    if (!response.success) co_return LogError("Ошибка подключения к серверу: {}", response.error);
    try {
        // The whole reply is read before anything is stored, so a malformed one cannot leave the
        // save half replaced.
        const ServerStatsResponse reply = ReadResponse(response.body);
        // The local count is read after the reply arrives, so races finished meanwhile are
        // included. With 12 local races, a server total of 12 changes nothing and 15 replaces the
        // save.
        if (reply.stats && GetRaceCount() < reply.stats->races.total) ApplyServerStats(*reply.stats);
    } catch (const JsonError& error) {
        LogError("Ошибка разбора статистики с сервера: {}", error.what());
    }
}

Task<> StatsManager::SyncStatsToServer() {
    // The race count alone decides: containers opened before the first race are not sent yet.
    if (GetRaceCount() == 0) co_return LogInfo("Статистика не отправлена, так как количество гонок равно 0.");
    // A snapshot taken before the request, so races added while it runs wait for the next sync.
    const HttpForm fields = {{"stats", WriteStats(StoredRaces(), GetContainerStats())}};
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(serverUrl, "sync_stats", fields);
    if (!response.success) co_return LogError("Ошибка при синхронизации статистики: {}", response.error);
    LogInfo("Статистика успешно синхронизирована.");
}

StatsManager::RaceStats StatsManager::StoredRaces() const {
    const auto& preferences = Service<Preferences>();
    return {.total = preferences.GetInt(TotalKey),
            .wins = preferences.GetInt(WinsKey),
            .losses = preferences.GetInt(LossesKey),
            .draws = preferences.GetInt(DrawsKey),
            .speedRecord = preferences.GetFloat(SpeedRecordKey)};
}

// An unreadable text counts as empty here, and the next AddContainerOpenCount then writes over it.
Counts StatsManager::StoredContainers() const {
    return ReadStored<Counts>(Service<Preferences>(), ContainersKey);
}

// Neither Store overload calls Save. The callers do so once, after everything is set.
void StatsManager::Store(const RaceStats& races) {
    auto& preferences = Service<Preferences>();
    preferences.SetInt(TotalKey, races.total);
    preferences.SetInt(WinsKey, races.wins);
    preferences.SetInt(LossesKey, races.losses);
    preferences.SetInt(DrawsKey, races.draws);
    preferences.SetFloat(SpeedRecordKey, races.speedRecord);
}

void StatsManager::Store(const Counts& containers) {
    Service<Preferences>().SetString(ContainersKey, ToCompactJson(containers));
}
