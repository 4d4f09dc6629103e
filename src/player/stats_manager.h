#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "player/profile_data.h"
#include "player/server_client.h"

// The player's lifetime races and opened containers. They live in the save; the server's copy is taken at start when
// it has seen more races, and is replaced at pause and quit.
class StatsManager : public engine::Component {
public:
    struct RaceStats {
        int total = 0;
        int wins = 0;
        int losses = 0;
        int draws = 0;
        float speedRecord = 0;
    };

    struct StatsData {
        RaceStats races;
        Counts containers;
    };

    struct ServerStatsResponse {
        bool success = false;
        std::optional<StatsData> stats;
    };

    static inline engine::Ref<StatsManager> Instance;

    std::string serverUrl = endpoints::Stats;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Adds the counts, and raises the speed record when this one is higher.
    void AddRaceStat(int races, int wins, int losses, int draws, float speedRecord);
    int GetRaceCount() const { return StoredRaces().total; }
    int GetWinCount() const { return StoredRaces().wins; }
    int GetLossCount() const { return StoredRaces().losses; }
    int GetDrawCount() const { return StoredRaces().draws; }
    float GetSpeedRecord() const { return StoredRaces().speedRecord; }

    void AddContainerOpenCount(const std::string& containerFileName);
    int GetContainerOpenCount(std::string_view containerFileName) const;
    // Only the containers that have been opened.
    Counts GetContainerStats() const;

    void ApplyServerStats(const StatsData& stats);
    engine::Task<> LoadStatsFromServer();
    engine::Task<> SyncStatsToServer();

private:
    RaceStats StoredRaces() const;
    Counts StoredContainers() const;
    void Store(const RaceStats& races);
    void Store(const Counts& containers);
};
