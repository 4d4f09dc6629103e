#pragma once

#include <set>
#include <string>

namespace engine {
class DataNode;
}

// A service: the links and ids that whoever publishes the game fills in.
struct PublisherConfig {
    static constexpr char File[] = "data/publisher.json";

    // Anything wrong is a FatalError that names the file and the field.
    explicit PublisherConfig(const engine::DataNode& file);

    // Each is a web address, or empty; a button whose link is empty is hidden.
    struct Links {
        std::string googlePlay;
        std::string appStore;
        std::string telegramChannel;
        std::string userAgreement;
        std::string privacyPolicy;
    } links;

    struct AdUnits {
        std::string adMobRewarded;
        std::string yandexRewarded;
        std::string yandexInterstitial;
    } adUnits;

    // They only colour nicknames on the leaderboard. The local server lists other players under their aliases, so
    // those are what belongs here: a real user id is the key to a profile.
    std::set<std::string> adminUserIds;
    std::set<std::string> teamUserIds;
};
