#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "player/preference_keys.h"
#include "player/profile_data.h"

class DataAsset;
class FlatReply;

namespace engine {
class Culture;
}

// The server's answer to a promo code.
struct RedeemResponse {
    std::string status;   // "success" when the code gives a prize
    std::string prize;    // the item's asset name
    std::string message;  // why the code was refused, shown as it stands
    int amount = 0;

    static RedeemResponse From(const FlatReply& reply);
};

// Asks the game server what a typed promo code gives, grants it, and remembers the code so that this profile cannot
// redeem it again.
class PromoCodeRedeemer : public engine::Component {
public:
    static constexpr const char* UsedPromoCodesKey = prefs::UsedPromoCodes;

    engine::Ref<engine::TextField> promoCodeInputField;
    engine::Ref<engine::Button> redeemButton;
    engine::Ref<engine::Label> errorText;  // shows only failures
    engine::Ref<engine::SceneObject> rewardWindow;
    engine::Ref<engine::SceneObject> rewardCardParent;
    engine::Template rewardCardTemplate;  // with the children "ItemIcon", "ItemName" and "ItemAmount"
    bool isRedeeming = false;

    void Start() override;

    void OnRedeemButtonClicked();
    engine::Task<> RedeemPromoCode(std::string promoCode);
    void ProcessResponse(const std::string& jsonResponse, const std::string& promoCode);
    void ShowReward(const DataAsset* item, int amount);
    void MarkPromoCodeAsUsed(const std::string& promoCode);
    void ClearRewardCards();

    // Upper case, with no blank anywhere.
    static std::string Normalize(std::string_view typed, const engine::Culture& culture);

private:
    // None, with an error line, when the stored list is not a list of texts.
    std::optional<TextList> ReadUsedCodes() const;
    void ShowError(std::string text);
    void SetBusy(bool busy);
};
