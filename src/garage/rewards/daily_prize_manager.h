#pragma once

#include <optional>
#include <string>

#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/preference_keys.h"

class DataAsset;
class FlatReply;

// Offers a little Gold once a day of the game server's calendar; the device's clock plays no part.
class DailyPrizeManager : public engine::Component {
public:
    struct ServerTimeResponse {
        std::string server_time;  // for the platform's date parser

        static ServerTimeResponse From(const FlatReply& reply);
    };

    static constexpr int MinPrize = 1;   // Gold
    static constexpr int MaxPrize = 50;  // Gold, included

    engine::Ref<engine::SceneObject> prizePanel;  // its button claims; keep it hidden until the server's date is known
    static constexpr const char* LastDailyPrizeDateKey = prefs::LastDailyPrizeDate;
    engine::Ref<engine::SceneObject> winPopup;
    engine::Ref<engine::Label> winPopupTitleText;
    engine::Ref<engine::Label> winPopupDesciptionText;
    engine::Ref<engine::Image> winPopupIcon;
    engine::Ref<engine::Label> winPopupItemNameText;
    engine::Ref<engine::Label> winPopupQuantityText;
    std::optional<engine::DateTime> serverDate;

    void Start() override;

    engine::Task<> GetServerTime();
    void CheckDailyPrize();
    // Does nothing before the server's date is known.
    void ClaimPrize();
    void ShowWinPopup(const DataAsset* item, const std::string& prizeName, const std::string& quantity);

private:
    std::string Today() const { return engine::FormatIsoDate(*serverDate); }
};
