/*
 * Plays the reveal of a list of prizes. ShowWinPopup clears the old cards, builds one hidden card
 * per prize and starts AnimateCards, which flies them in through FlyIn and then brings up the
 * claim button. A tap only sets skipAnimation; the coroutines look at that flag and finish early
 * by themselves. Claiming clears the cards and closes the panel.
 */
#include "garage/items/card_reveal_popup.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "player/item_manager.h"

using namespace engine;

namespace {

constexpr float FlightTime = 0.4f;      // s
constexpr float PauseAfterCard = 0.1f;  // s
constexpr float ClaimFadeTime = 0.3f;   // s
constexpr float StartScale = 0.01f;

// Adds the group on first use, so neither the card template nor the claim button has to come with
// one.
OpacityGroup& OpacityOf(SceneObject& object) {
    auto* group = object.Get<OpacityGroup>();
    return group ? *group : object.Add<OpacityGroup>();
}

SceneObject& PartOf(const SceneObject& card, std::string_view name) {
    return *Ref(card.Find(name));
}

// Progress runs from 0, tiny and transparent, to 1, full size and opaque. Halfway the scale is
// 0.505.
void PoseCard(Widget& card, Vec2 position, float progress) {
    card.position = position;
    card.Object().SetLocalScale(Vec3(Lerp(StartScale, 1.0f, progress)));
    OpacityOf(card.Object()).alpha = progress;
}

// The mouse button counts as a finger.
bool WasTapped(const Input& input) {
    return !input.Touches().empty() && input.Touches().front().beganThisFrame;
}

}  // namespace

void CardRevealPopup::Start() {
    claimButton->Clicked.Subscribe(this, &CardRevealPopup::ClearItemsDisplay);
}

void CardRevealPopup::Update(float) {
    if (CanSkip() && WasTapped(Service<Input>())) skipAnimation = true;
}

void CardRevealPopup::ShowWinPopup(const std::vector<Prize>& droppedItems) {
    RemoveCards();
    winPopupPanel->SetActive(true);
    // StartPoint reads the parent's actual width, so the layout of the newly shown panel has to be
    // up to date before AddCard places anything.
    itemsParent->RebuildLayout();
    for (const Prize& prize : droppedItems) itemCards.emplace_back(AddCard(prize));
    SetClaimButton(0, false);
    animationTask = StartTask(AnimateCards());
}

void CardRevealPopup::ClearItemsDisplay() {
    RemoveCards();
    // A skip left over from this showing would otherwise cut the next one short.
    skipAnimation = false;
    winPopupPanel->SetActive(false);
}

std::string CardRevealPopup::GetDisplayName(const DataAsset* item) const {
    return ItemManager::Instance->GetDisplayName(item);
}

Vec2 CardRevealPopup::StartPoint() const {
    return {itemsParent->ActualSize().x * 0.5f, StartDepth};
}

std::string CardRevealPopup::GetItemSprite(const DataAsset* item) const {
    return ItemManager::Instance->GetItemSprite(item);
}

void CardRevealPopup::SetCardIcon(SceneObject& card, const DataAsset* item) const {
    SetIcon(PartOf(card, "ItemIcon"), item);
}

void CardRevealPopup::SetIcon(SceneObject& icon, const DataAsset* item) const {
    auto* image = icon.Get<Image>();
    if (!image) return LogError("The prize card's \"{}\" has no image", icon.name);
    image->picture = GetItemSprite(item);
}

Widget& CardRevealPopup::AddCard(const Prize& prize) {
    SceneObject& card = Instantiate(itemCardTemplate, itemsParent->Object());
    PartOf(card, "ItemName").Get<Label>()->text = GetDisplayName(prize.item);
    PartOf(card, "ItemAmount").Get<Label>()->text = "x " + Service<Culture>().Grouped(prize.quantity);
    SetCardIcon(card, prize.item);
    Widget& widget = *card.Get<Widget>();
    // Hides the card until its turn to fly; the cards are all created before the first one moves.
    PoseCard(widget, PrePlacement(), 0);
    return widget;
}

void CardRevealPopup::RemoveCards() {
    // Both tasks stop before the cards go, since AnimateCards walks itemCards and FlyIn moves the
    // cards.
    animationTask.Stop();
    claimFade_.Stop();
    itemCards.clear();
    itemsParent->Object().DestroyChildren();
}

Task<> CardRevealPopup::AnimateCards() {
    for (const Ref<Widget>& card : itemCards) {
        // Once skipAnimation is set, FlyIn skips its loop and puts the card straight at rest, so
        // the remaining cards land without waiting for another frame. A tap during the pause takes
        // effect when the pause ends.
        co_await FlyIn(card);
        if (!skipAnimation) co_await Seconds(PauseAfterCard);
    }
    // Reads and resets the flag in one step. After a skip the button appears at once, otherwise it
    // fades in as a task of its own, which RemoveCards has to stop separately.
    if (std::exchange(skipAnimation, false)) {
        SetClaimButton(1, true);
    } else {
        claimFade_ = StartTask(FadeInClaimButton());
    }
}

Task<> CardRevealPopup::FlyIn(Ref<Widget> card) {
    itemsParent->RebuildLayout();
    const Vec2 start = StartPoint();
    // Read right after the rebuild, which moves the card from its waiting place to its resting
    // place, and before the first PoseCard overwrites it.
    const Vec2 rest = card->position;
    for (float elapsed = 0; elapsed < FlightTime && !skipAnimation;) {
        const float progress = elapsed / FlightTime;
        PoseCard(*card, Lerp(start, rest, progress), progress);
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    // The loop ends before drawing a progress of 1, so the exact final pose is set here, for a
    // skipped flight too.
    PoseCard(*card, rest, 1);
}

Task<> CardRevealPopup::FadeInClaimButton() {
    for (float elapsed = 0; elapsed < ClaimFadeTime;) {
        SetClaimButton(elapsed / ClaimFadeTime, false);
        elapsed += Time().Delta();
        co_await NextFrame();
    }
    SetClaimButton(1, true);
}

void CardRevealPopup::SetClaimButton(float opacity, bool interactable) {
    OpacityGroup& group = OpacityOf(claimButton->Object());
    group.alpha = opacity;
    // Otherwise a skipping tap on the unseen button would claim, too, as the finger lifts.
    group.takesPointer = interactable;
    claimButton->interactable = interactable;
}
