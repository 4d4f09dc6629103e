/*
 * Fills a shop with one card per configured offer and shows the clicked offer in a window shared
 * by the cards. A card keeps its own copy of the offer and hands it to the window's static
 * Instance, so that window must have registered itself before the first click. The window keeps a
 * copy too, because the take button's click arrives later and carries no offer. Taking it adds the
 * bundle to the inventory, opens the success window and closes the offer.
 */
#include "garage/rewards/premium_offers.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"

using namespace engine;

namespace {

// A product named "starter" with the part "desc" gives "PremiumShopOffers/starter_desc".
std::string Term(const InAppProduct& offer, std::string_view part) {
    return fmt::format("PremiumShopOffers/{}_{}", offer.productName, part);
}

}  // namespace

void PremiumShop_Base::Start() {
    GenerateShopCards();
}

void PremiumShop_Base::GenerateShopCards() {
    for (const InAppProduct& offer : products) Instantiate(cardTemplate, *cardParent).Get<ShopCard>()->Setup(offer);
}

void ShopCard::Setup(const InAppProduct& offer) {
    product = offer;
    productImage->picture = product.promoImage.empty() ? product.productSprite : product.promoImage;
    productName->text = Service<Translations>().Translate(Term(product, "name"));
    // Dropping this card's earlier subscription lets Setup run again without one click opening the
    // offer twice.
    buyButton->Clicked.Unsubscribe(this);
    buyButton->Clicked.Subscribe(this, &ShopCard::OpenFullScreenOffer);
}

void ShopCard::OpenFullScreenOffer() {
    PremiumShop_FullScreenOffer::Instance->ShowOffer(product);
}

void PremiumShop_FullScreenOffer::Awake() {
    RegisterSingleton(Instance, *this);
}

void PremiumShop_FullScreenOffer::ShowOffer(const InAppProduct& offer) {
    offerWindow->SetActive(true);
    currentProduct = offer;
    productImage->picture = offer.productSprite;
    const auto& translations = Service<Translations>();
    productName->text = translations.Translate(Term(offer, "name"));
    productDescription->text = translations.Translate(Term(offer, "desc"));

    // The rows of the offer shown before would otherwise stay above the new ones.
    bundleRewardsContainer->DestroyChildren();
    const ItemManager& catalogue = *ItemManager::Instance;
    for (const BundleReward& reward : offer.bundleRewards) {
        SceneObject& row = Instantiate(bundleRewardTemplate, *bundleRewardsContainer);
        row.GetInChildren<Image>()->picture = catalogue.GetItemSprite(catalogue.GetItemByFileName(reward.rewardName));
        row.GetInChildren<Label>()->text = Service<Culture>().Grouped(reward.rewardAmount);
    }

    // The window is reused, so each showing subscribes anew. Without this, an offer shown twice
    // would be granted twice by one click.
    purchaseButton->Clicked.UnsubscribeAll();
    purchaseButton->Clicked.Subscribe(this, &PremiumShop_FullScreenOffer::TakeOffer);
    // Comes after the texts and rows are in place, since they decide the size of the block.
    offerRickBlock->RebuildLayout();
}

void PremiumShop_FullScreenOffer::CloseOffer() {
    offerWindow->SetActive(false);
}

// No payment: an offer is a gift.
void PremiumShop_FullScreenOffer::TakeOffer() {
    GrantRewards(currentProduct);
    ShowSuccessWindow();
    CloseOffer();
}

void PremiumShop_FullScreenOffer::GrantRewards(const InAppProduct& offer) {
    if (offer.bundleRewards.empty()) return LogWarning("No rewards configured for this product!");
    for (const BundleReward& reward : offer.bundleRewards) {
        InventoryManager::Instance->AddItem(reward.rewardName, reward.rewardAmount);
        LogInfo("Granted reward: {} x {}", reward.rewardAmount, reward.rewardName);
    }
}

void PremiumShop_FullScreenOffer::ShowSuccessWindow() {
    successWindow->SetActive(true);
}
