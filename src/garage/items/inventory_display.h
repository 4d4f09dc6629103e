#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/items.h"

class CertificateManager;
class ContainerManager;

struct ItemTypeFilter {
    bool Any = false;
    bool Tank = false;
    bool Currency = false;
    bool Container = false;
    bool Certificate = false;
    bool Booster = false;
};

// The window in which the player opens, equips, exchanges and merges items. It rebuilds its list only when it opens,
// on a tab switch and after its own actions.
class InventoryDisplay : public engine::Component {
public:
    static constexpr char MainTab[] = "Main";  // containers and certificates
    static constexpr char JunkTab[] = "Junk";  // boosters

    static inline engine::Event<> OnNewItemsViewed;

    engine::Ref<engine::SceneObject> objectToDestroy;
    engine::Ref<ContainerManager> containerManager;
    engine::Ref<CertificateManager> certificateManager;
    // A button and an image, with the children "ItemIcon", "ItemName", "Quantity" and "Checkmark".
    engine::Template itemCardTemplate;
    engine::Ref<engine::SceneObject> inventoryPanel;
    ItemTypeFilter filterTypes;  // the tabs alone decide what is listed
    engine::Ref<engine::Label> detailNameText;
    engine::Ref<engine::Image> detailImage;
    engine::Ref<engine::Label> detailQuantityText;
    engine::Ref<engine::Label> prizeDetailsText;
    engine::Ref<engine::Button> openContainerButton;  // also uses, equips and exchanges
    engine::Ref<engine::Button> stakingButton;        // merges
    engine::Ref<engine::SceneObject> emptyInventoryMessage;

    std::optional<std::string> currentlySelectedItemName;
    int currentlySelectedItemQuantity = 0;
    engine::Ref<engine::SceneObject> currentlySelectedItem;

    // Each has a child "Indicator".
    engine::Ref<engine::Button> mainTabButton;
    engine::Ref<engine::Button> junkTabButton;
    std::string activeTab = MainTab;
    engine::Ref<engine::SceneObject> buttonSound;  // carries an audio source

    void OnEnable() override;

    void UpdateInventoryDisplay();
    std::string GetDisplayName(const DataAsset* item) const;
    void DestroyObject();

private:
    void SwitchTab(std::string tab);
    void UpdateTabVisuals();
    bool ItemMatchesType(const DataAsset* item) const;
    std::string GetItemSprite(const DataAsset* item) const;
    engine::SceneObject& AddCard(const DataAsset& item, int count);
    void Bind(engine::Button& button, std::function<void()> action);

    // The detail panel

    void SelectItem(engine::SceneObject& card, const DataAsset& item, int count);
    void SelectNothing();
    void WithdrawOffers();
    void OfferContainer(const ContainerSO& container, int count);
    void OfferCertificate(const CertificateSO& certificate, int count);
    void OfferBooster(const BoosterSO& booster, int count);
    void OfferAction(std::string_view term, std::function<void()> action);
    void OfferMerge(std::function<void()> merge);
    void SetCaption(std::string_view term);
    std::string GetContainerPrizeDetails(const ContainerSO& container) const;
    std::string GetCertificatePrizeDetails(const CertificateSO& certificate) const;

    // The actions

    void OpenContainer(const ContainerSO& container, int count);
    void OpenCertificate(const CertificateSO& certificate, int count);
    void ActivateBoosterAndRefresh(const BoosterSO& booster);
    void GetBoosterValue(const BoosterSO& booster);
    void CombineBoosters(const BoosterSO& booster, int count);
    void CombineCertificates(const CertificateSO& certificate, int count);
    void Merge(const DataAsset& from, int taken, const DataAsset& into, int made);
};
