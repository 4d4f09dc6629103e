#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "player/items.h"

// The base of everything that shows its prizes as cards flying in one by one. It only shows them: the owner grants.
class CardRevealPopup : public engine::Component {
public:
    engine::Ref<engine::SceneObject> winPopupPanel;
    engine::Ref<engine::Widget> itemsParent;  // its layout gives the cards their resting places
    engine::Template itemCardTemplate;        // with the children "ItemName", "ItemAmount" and "ItemIcon"
    engine::Ref<engine::Button> claimButton;

    std::vector<engine::Ref<engine::Widget>> itemCards;
    bool skipAnimation = false;
    engine::TaskHandle animationTask;

    void Start() override;
    void Update(float deltaTime) override;

    // Replaces whatever is being shown.
    void ShowWinPopup(const std::vector<Prize>& droppedItems);
    // The claim.
    void ClearItemsDisplay();

    std::string GetDisplayName(const DataAsset* item) const;

protected:
    static constexpr float StartDepth = -500;

    // Both in the card parent's anchored coordinates.
    virtual engine::Vec2 StartPoint() const;
    virtual engine::Vec2 PrePlacement() const { return StartPoint(); }

    virtual bool CanSkip() const { return static_cast<bool>(animationTask); }
    virtual std::string GetItemSprite(const DataAsset* item) const;
    virtual void SetCardIcon(engine::SceneObject& card, const DataAsset* item) const;
    void SetIcon(engine::SceneObject& icon, const DataAsset* item) const;

private:
    engine::Widget& AddCard(const Prize& prize);
    void RemoveCards();
    engine::Task<> AnimateCards();
    engine::Task<> FlyIn(engine::Ref<engine::Widget> card);
    engine::Task<> FadeInClaimButton();
    void SetClaimButton(float opacity, bool interactable);

    engine::TaskHandle claimFade_;
};
