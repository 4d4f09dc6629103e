#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Image;
class Label;
class Widget;
}  // namespace engine

// The offer shop: cards that each open a window with one offer, a named bundle of items that the player takes for
// free. Its texts are the terms "PremiumShopOffers/" + id + "_name" and "_desc".

struct BundleReward {
    std::string rewardName;  // an item's asset name
    int rewardAmount = 0;
};

struct InAppProduct {
    std::string productName;  // the offer's id
    std::string productSprite;
    std::string promoImage;  // optional: the card's picture in place of productSprite
    std::vector<BundleReward> bundleRewards;
};

// The list of cards, built once.
class PremiumShop_Base : public engine::Component {
public:
    engine::Ref<engine::SceneObject> cardParent;
    engine::Template cardTemplate;  // carries a ShopCard
    std::vector<InAppProduct> products;

    void Start() override;

private:
    void GenerateShopCards();
};

class ShopCard : public engine::Component {
public:
    engine::Ref<engine::Image> productImage;
    engine::Ref<engine::Label> productName;
    engine::Ref<engine::Button> buyButton;

    void Setup(const InAppProduct& offer);
    void OpenFullScreenOffer();

private:
    InAppProduct product;
};

// The one offer window of a scene.
class PremiumShop_FullScreenOffer : public engine::Component {
public:
    static inline engine::Ref<PremiumShop_FullScreenOffer> Instance;

    engine::Ref<engine::SceneObject> offerWindow;
    engine::Ref<engine::Image> productImage;
    engine::Ref<engine::Label> productName;
    engine::Ref<engine::Label> productDescription;
    engine::Ref<engine::Button> purchaseButton;  // takes the offer
    engine::Ref<engine::Widget> offerRickBlock;  // laid out again once filled
    engine::Ref<engine::SceneObject> successWindow;
    engine::Ref<engine::SceneObject> bundleRewardsContainer;
    engine::Template bundleRewardTemplate;  // an image and a label among its children

    void Awake() override;

    void ShowOffer(const InAppProduct& offer);
    void CloseOffer();

private:
    void TakeOffer();
    void GrantRewards(const InAppProduct& offer);
    void ShowSuccessWindow();

    InAppProduct currentProduct;
};
