/*
 * Takes a typed promo code through local checks, a request to the server and the grant of the
 * prize. A click normalizes the text and compares it with the codes stored in the preferences;
 * only a new code starts the request. The reply must then pass every check before the reward is
 * shown, the item added and the code stored, in that order. A failure on the way ends in the error
 * label and leaves the code unmarked, so it can be tried again. The busy flag spans the whole
 * request and keeps a second one from starting.
 */
#include "garage/rewards/promo_code_redeemer.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "player/flat_reply.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/server_client.h"

using namespace engine;

namespace {

constexpr std::string_view Success = "success";

// The range from tab to carriage return also takes in line feed, vertical tab and form feed. The
// others are Unicode blanks, such as the no-break space that may come along with pasted text.
bool IsSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00a0' || c == U'\u3000' ||
           (c >= U'\u2000' && c <= U'\u200a') || c == U'\u2028' || c == U'\u2029';
}

Label& PartOf(const SceneObject& card, std::string_view name) {
    return *Ref<Label>(Ref(card.Find(name))->Get<Label>());
}

}  // namespace

RedeemResponse RedeemResponse::From(const FlatReply& reply) {
    return {.status = reply.Text("status"),
            .prize = reply.Text("prize"),
            .message = reply.Text("message"),
            .amount = reply.Int("amount")};
}

void PromoCodeRedeemer::Start() {
    redeemButton->Clicked.Subscribe(this, &PromoCodeRedeemer::OnRedeemButtonClicked);
    errorText->text.clear();
    rewardWindow->SetActive(false);
}

// Blanks of any kind are trimmed from both ends, but between the characters only the plain space
// is removed. Thus " ab 12" followed by a tab becomes "AB12". The work is done on decoded
// characters, because a blank such as U+00A0 takes several bytes in UTF-8.
std::string PromoCodeRedeemer::Normalize(std::string_view typed, const Culture& culture) {
    std::u32string code = DecodeUtf8(culture.ToUpper(typed));
    const auto first = std::ranges::find_if_not(code, IsSpace);
    // The backward search stops at first, so a text of nothing but blanks gives an empty range
    // instead of running past it.
    const auto last = std::find_if_not(code.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
    code = std::u32string(first, last);
    std::erase(code, U' ');
    return EncodeUtf8(code);
}

void PromoCodeRedeemer::OnRedeemButtonClicked() {
    // Backs up the disabled button: a call that arrives while a request is under way does nothing.
    if (isRedeeming) return;
    const std::string code = Normalize(promoCodeInputField->Text(), Service<Culture>());
    if (code.empty()) return ShowError("Введите промо код!");
    const std::optional<TextList> used = ReadUsedCodes();
    // Without a readable list a used code could not be recognized, so the server is not asked at
    // all.
    if (!used) return ShowError(Service<Translations>().Translate("Promo.Error.UnreadableList"));
    if (std::ranges::find(*used, code) != used->end()) return ShowError("Вы уже использовали этот промо код.");
    // The window may close before the server answers: the redemption still grants, marks and ends.
    StartLastingTask(RedeemPromoCode(code));
}

// The code is taken by value because the coroutine goes on after the click handler, and its local
// string, are gone.
Task<> PromoCodeRedeemer::RedeemPromoCode(std::string promoCode) {
    SetBusy(true);
    const HttpForm form = {{"promoCode", promoCode}};
    const HttpResponse response = co_await Service<ServerClient>().Post(endpoints::Redeem, form);
    // This tells only whether the request went through. Whether the code was accepted is in the
    // body's status.
    if (response.success) {
        LogInfo("Received JSON: {}", response.body);
        ProcessResponse(response.body, promoCode);
    } else {
        ShowError("Error connecting to server.");
    }
    SetBusy(false);
}

// Each refusal returns before the inventory or the stored list is touched.
void PromoCodeRedeemer::ProcessResponse(const std::string& jsonResponse, const std::string& promoCode) {
    const std::optional<FlatReply> reply = FlatReply::Parse(jsonResponse, "JSON parse error: ");
    if (!reply) return ShowError("Invalid server response.");
    const RedeemResponse response = RedeemResponse::From(*reply);

    if (response.status != Success) {
        return ShowError(response.message.empty() ? Service<Translations>().Translate("Promo.Error.Refused")
                                                  : response.message);
    }
    // Looked up before anything is granted, so a prize that the catalogue does not know never
    // reaches the inventory.
    const DataAsset* item = ItemManager::Instance->GetItemByFileName(response.prize);
    if (!item) return ShowError("Item not found.");
    // A prize only ever gives: a reply that would take away is refused like one for an unknown item.
    if (response.amount < 0) {
        LogError("The server offered {} of \"{}\" for a promo code", response.amount, response.prize);
        return ShowError("Item not found.");
    }
    ShowReward(item, response.amount);
    InventoryManager::Instance->AddItem(response.prize, response.amount);
    MarkPromoCodeAsUsed(promoCode);
}

void PromoCodeRedeemer::ShowReward(const DataAsset* item, int amount) {
    rewardWindow->SetActive(true);
    // Removes the card of an earlier redemption, so that the window shows just the latest prize.
    ClearRewardCards();
    SceneObject& card = Instantiate(rewardCardTemplate, *rewardCardParent);
    Ref(card.Find("ItemIcon"))->Get<Image>()->picture = ItemManager::Instance->GetItemSprite(item);
    PartOf(card, "ItemName").text = ItemManager::Instance->GetDisplayName(item);
    PartOf(card, "ItemAmount").text = std::to_string(amount);
}

// An unreadable list is replaced: the server refuses a profile that carries one.
void PromoCodeRedeemer::MarkPromoCodeAsUsed(const std::string& promoCode) {
    TextList used = ReadUsedCodes().value_or(TextList{});
    used.push_back(promoCode);
    SaveUsedPromoCodes(Service<Preferences>(), used);
    LogInfo("Промо код сохранен как использованный: {}", ToCompactJson(used));
}

void PromoCodeRedeemer::ClearRewardCards() {
    rewardCardParent->DestroyChildren();
}

std::optional<TextList> PromoCodeRedeemer::ReadUsedCodes() const {
    try {
        // The default "[]" makes a profile that has stored no code read as an empty list, not as
        // an unreadable one.
        return FromJsonText<TextList>(Service<Preferences>().GetString(UsedPromoCodesKey, "[]"));
    } catch (const JsonError& error) {
        LogError("The saved \"{}\" is unreadable: {}", UsedPromoCodesKey, error.what());
        return std::nullopt;
    }
}

void PromoCodeRedeemer::ShowError(std::string text) {
    errorText->text = std::move(text);
}

// The flag and the button change together: the flag stops the handler, the button shows the player
// that it is closed.
void PromoCodeRedeemer::SetBusy(bool busy) {
    isRedeeming = busy;
    redeemButton->interactable = !busy;
}
