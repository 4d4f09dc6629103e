/*
 * Shows the player's items as cards and offers the actions that suit the selected one.
 * UpdateInventoryDisplay is the hub: switching tabs, opening, equipping, exchanging and merging
 * all lead back to it, and it discards the cards, builds new ones from the inventory and selects
 * one. SelectItem then fills the detail pane and binds two shared buttons to closures for that
 * item. These closures keep the count they were made with, so a change to the inventory has to be
 * followed by a refresh.
 */
#include "garage/items/inventory_display.h"

#include "engine/audio/audio_source.h"
#include "engine/text/translations.h"
#include "garage/items/certificate_manager.h"
#include "garage/items/container_manager.h"
#include "player/booster_manager.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"
#include "services/analytics.h"

using namespace engine;

namespace {

constexpr Color Highlight = Color::FromBytes(202, 132, 0);
constexpr Color Plain = Color::FromBytes(26, 26, 26);
constexpr int BoostersPerMerge = 3;
constexpr int CertificatesPerMerge = 10;

// Null means that the child has no such component. AddCard allows for that, while the tab
// indicators must have their image.
template <class T>
T* PartOf(const SceneObject& owner, std::string_view child) {
    return Ref<SceneObject>(owner.Find(child))->Get<T>();
}

std::string CountText(int count) {
    return fmt::format("x{}", count);
}

// Boosters of these subtypes are equipped; the others can only be exchanged for their currency or
// merged.
bool HasSlot(const BoosterSO& booster) {
    using namespace booster_slots;
    return booster.SubType == Credits || booster.SubType == FreeEXP || booster.SubType == Gold;
}

bool IsEquipped(const BoosterSO& booster) {
    return BoosterManager::Instance->IsBoosterActive(booster.SubType, booster.name);
}

bool CanMerge(const BoosterSO& booster, int count) {
    return booster.nextBooster && count >= BoostersPerMerge;
}

bool CanMerge(const CertificateSO& certificate, int count) {
    return certificate.nextCertificate && count >= CertificatesPerMerge;
}

}  // namespace

// Opens on the main tab each time. Bind drops the earlier handlers, so enabling the window again
// does not stack them.
void InventoryDisplay::OnEnable() {
    Bind(*mainTabButton, [this] { SwitchTab(MainTab); });
    Bind(*junkTabButton, [this] { SwitchTab(JunkTab); });
    SwitchTab(MainTab);
}

void InventoryDisplay::UpdateInventoryDisplay() {
    struct Entry {
        SceneObject* card;
        const DataAsset* item;
        int count;
    };
    std::optional<Entry> chosen;

    inventoryPanel->DestroyChildren();
    for (const auto& [name, count] : InventoryManager::Instance->inventory) {
        const DataAsset* item = ItemManager::Instance->GetItemByFileName(name);
        // A null item matches neither tab, because dynamic_cast of null gives null, so it gets no
        // card.
        if (!ItemMatchesType(item)) continue;
        SceneObject& card = AddCard(*item, count);
        // The first card is the fallback, and the card of the previous selection replaces it if
        // some are left. With A, B and C on show and B selected, A is chosen first and then B;
        // once B is used up, A stays.
        if (!chosen || (name == currentlySelectedItemName && count >= 1)) chosen = {&card, item, count};
    }
    if (chosen) {
        // Selected only after the loop, when the choice is final, so the detail pane and buttons
        // are set up once per refresh.
        SelectItem(*chosen->card, *chosen->item, chosen->count);
    } else {
        SelectNothing();
    }
    emptyInventoryMessage->SetActive(!chosen);

    // Showing the list counts as having seen the new items. The zero is stored before the event is
    // raised, so listeners that read it get the new value.
    Service<Preferences>().SetInt(prefs::NewInventoryItemsCount, 0);
    Service<Preferences>().Save();
    OnNewItemsViewed.Raise();
}

std::string InventoryDisplay::GetDisplayName(const DataAsset* item) const {
    return ItemManager::Instance->GetDisplayName(item);
}

void InventoryDisplay::DestroyObject() {
    if (objectToDestroy) objectToDestroy->Destroy();
}

void InventoryDisplay::SwitchTab(std::string tab) {
    // Set before the refresh, which filters by it.
    activeTab = std::move(tab);
    UpdateInventoryDisplay();
    UpdateTabVisuals();
}

void InventoryDisplay::UpdateTabVisuals() {
    // An unknown tab name leaves both indicators as they were.
    if (activeTab != MainTab && activeTab != JunkTab) return;
    PartOf<Image>(mainTabButton->Object(), "Indicator")->color = activeTab == MainTab ? Highlight : Plain;
    PartOf<Image>(junkTabButton->Object(), "Indicator")->color = activeTab == JunkTab ? Highlight : Plain;
}

bool InventoryDisplay::ItemMatchesType(const DataAsset* item) const {
    if (activeTab == MainTab) return dynamic_cast<const ContainerSO*>(item) || dynamic_cast<const CertificateSO*>(item);
    return activeTab == JunkTab && dynamic_cast<const BoosterSO*>(item);
}

std::string InventoryDisplay::GetItemSprite(const DataAsset* item) const {
    return ItemManager::Instance->GetItemSprite(item);
}

SceneObject& InventoryDisplay::AddCard(const DataAsset& item, int count) {
    SceneObject& card = Instantiate(itemCardTemplate, *inventoryPanel);
    card.name = item.name;
    card.Get<Image>()->color = Plain;
    if (auto* icon = PartOf<Image>(card, "ItemIcon")) icon->picture = GetItemSprite(&item);
    if (auto* name = PartOf<Label>(card, "ItemName")) name->text = GetDisplayName(&item);
    if (auto* quantity = PartOf<Label>(card, "Quantity")) quantity->text = CountText(count);
    // Only boosters can be equipped, so the mark is left as the template has it for containers and
    // certificates.
    if (const auto* booster = dynamic_cast<const BoosterSO*>(&item))
        Ref(card.Find("Checkmark"))->SetActive(IsEquipped(*booster));
    // The card and item are captured by reference and the count by value: a click shows the count
    // from when the card was built.
    Bind(*card.Get<Button>(), [this, &card, &item, count] { SelectItem(card, item, count); });
    return card;
}

// The window's own sound follows the action, in place of the button's.
void InventoryDisplay::Bind(Button& button, std::function<void()> action) {
    button.Feedback.UnsubscribeAll();
    // The action buttons are bound anew with each selection. Without this, one click would also
    // run the actions of items selected earlier.
    button.Clicked.UnsubscribeAll();
    button.Clicked.Subscribe(&button, [this, action = std::move(action)] {
        action();
        buttonSound->Get<AudioSource>()->Play();
    });
}

void InventoryDisplay::SelectItem(SceneObject& card, const DataAsset& item, int count) {
    // The old highlight goes before the new one is set, so clicking the selected card again leaves
    // it highlighted.
    if (currentlySelectedItem) currentlySelectedItem->Get<Image>()->color = Plain;
    currentlySelectedItem = card;
    currentlySelectedItemName = item.name;
    currentlySelectedItemQuantity = count;
    card.Get<Image>()->color = Highlight;

    detailImage->Object().SetActive(true);
    detailImage->picture = GetItemSprite(&item);
    detailNameText->text = GetDisplayName(&item);
    detailQuantityText->text = CountText(count);

    // The offers below only switch on what they need, so the previous item's buttons and prize
    // text have to go first. With a count below 1 they stay hidden.
    WithdrawOffers();
    if (count < 1) return SetCaption("UI.UseBtn");
    if (const auto* container = dynamic_cast<const ContainerSO*>(&item)) return OfferContainer(*container, count);
    if (const auto* certificate = dynamic_cast<const CertificateSO*>(&item))
        return OfferCertificate(*certificate, count);
    if (const auto* booster = dynamic_cast<const BoosterSO*>(&item)) return OfferBooster(*booster, count);
    SetCaption("UI.UseBtn");
}

void InventoryDisplay::SelectNothing() {
    // With no name kept, the next refresh falls back to the first card.
    currentlySelectedItemName.reset();
    detailImage->picture.clear();
    detailImage->Object().SetActive(false);
    detailNameText->text.clear();
    detailQuantityText->text.clear();
    WithdrawOffers();
}

void InventoryDisplay::WithdrawOffers() {
    openContainerButton->Object().SetActive(false);
    stakingButton->Object().SetActive(false);
    prizeDetailsText->text.clear();
}

void InventoryDisplay::OfferContainer(const ContainerSO& container, int count) {
    OfferAction("UI.OpenBtn", [this, &container, count] { OpenContainer(container, count); });
    prizeDetailsText->text = GetContainerPrizeDetails(container);
}

void InventoryDisplay::OfferCertificate(const CertificateSO& certificate, int count) {
    OfferAction("UI.UseBtn", [this, &certificate, count] { OpenCertificate(certificate, count); });
    if (CanMerge(certificate, count))
        OfferMerge([this, &certificate, count] { CombineCertificates(certificate, count); });
    prizeDetailsText->text = GetCertificatePrizeDetails(certificate);
}

// The main action depends on the booster: equip or unequip if it has a slot, exchange if it has
// none but names a currency, otherwise no button. Merging is decided separately, so four boosters
// with a next tier can offer both buttons.
void InventoryDisplay::OfferBooster(const BoosterSO& booster, int count) {
    if (HasSlot(booster)) {
        // Only the caption depends on whether it is equipped; both captions lead to the same call.
        OfferAction(IsEquipped(booster) ? "UI.UnequipBtn" : "UI.EquipBtn",
                    [this, &booster] { ActivateBoosterAndRefresh(booster); });
        prizeDetailsText->text = fmt::format("{} {}", booster.amount, booster.currency);
    } else if (!booster.currency.empty()) {
        OfferAction("UI.ExchangeBtn", [this, &booster] { GetBoosterValue(booster); });
    }
    if (CanMerge(booster, count)) OfferMerge([this, &booster, count] { CombineBoosters(booster, count); });
}

void InventoryDisplay::OfferAction(std::string_view term, std::function<void()> action) {
    openContainerButton->Object().SetActive(true);
    Bind(*openContainerButton, std::move(action));
    SetCaption(term);
}

void InventoryDisplay::OfferMerge(std::function<void()> merge) {
    stakingButton->Object().SetActive(true);
    Bind(*stakingButton, std::move(merge));
}

void InventoryDisplay::SetCaption(std::string_view term) {
    openContainerButton->Object().GetInChildren<Label>()->text = Service<Translations>().Translate(term);
}

// Writes one line per prize, with its quantity and chance. The chance is printed unscaled before
// the percent sign, so the asset has to hold 25 for a quarter, not 0.25.
std::string InventoryDisplay::GetContainerPrizeDetails(const ContainerSO& container) const {
    std::string text;
    for (const Prize& prize : container.prizes) {
        text += fmt::format("{}, x{} — {}%\n", GetDisplayName(prize.item), prize.quantity,
                            Service<Culture>().General(prize.dropChance));
    }
    return text;
}

// Unlike the container's list, this one leaves out the drop chances.
std::string InventoryDisplay::GetCertificatePrizeDetails(const CertificateSO& certificate) const {
    std::string text;
    for (const Prize& prize : certificate.prizes)
        text += fmt::format("{} — {}\n", GetDisplayName(prize.item), prize.quantity);
    return text;
}

void InventoryDisplay::OpenContainer(const ContainerSO& container, int count) {
    if (count <= 0) return;
    containerManager->OpenContainer(container);
    // The popup's manager grants the prizes but leaves the container in the inventory, so one is
    // taken here. The refresh comes after both changes, to show the new counts and bind actions
    // that carry them.
    InventoryManager::Instance->RemoveItem(container.name, 1);
    UpdateInventoryDisplay();
    Service<Analytics>().DesignEvent("OpenItem:Container");
}

void InventoryDisplay::OpenCertificate(const CertificateSO& certificate, int count) {
    if (count <= 0) return;
    certificateManager->OpenCertificate(certificate);
    // Same division of work as for containers: the manager has granted the prize, and the
    // certificate is paid for here.
    InventoryManager::Instance->RemoveItem(certificate.name, 1);
    UpdateInventoryDisplay();
    Service<Analytics>().DesignEvent("OpenItem:Certificate");
}

void InventoryDisplay::ActivateBoosterAndRefresh(const BoosterSO& booster) {
    BoosterManager::Instance->EquipBooster(booster);
    UpdateInventoryDisplay();
}

void InventoryDisplay::GetBoosterValue(const BoosterSO& booster) {
    // Checks the quantity stored by SelectItem, as no count is passed in. Each click exchanges a
    // single booster for its amount of currency.
    if (currentlySelectedItemQuantity <= 0) return LogInfo("Нет доступных бустеров для открытия.");
    InventoryManager::Instance->AddItem(booster.currency, booster.amount);
    InventoryManager::Instance->RemoveItem(booster.name, 1);
    UpdateInventoryDisplay();
    LogInfo("Открыт бустер: {}. Начислено {} {}.", booster.Name, booster.amount, booster.currency);
}

void InventoryDisplay::CombineBoosters(const BoosterSO& booster, int count) {
    // Checked again here because nextBooster is dereferenced below.
    if (!CanMerge(booster, count))
        return LogInfo("Недостаточно бустеров для объединения или следующий бустер не установлен.");
    // Merges as many full sets as the count holds. Seven boosters make two of the next tier, six
    // are taken and one is left.
    const int made = count / BoostersPerMerge;
    Merge(booster, made * BoostersPerMerge, *booster.nextBooster, made);
}

void InventoryDisplay::CombineCertificates(const CertificateSO& certificate, int count) {
    if (!CanMerge(certificate, count)) return LogInfo("Too few certificates to merge, or nothing to merge them into.");
    // With 25 certificates, two are made, 20 are taken and five remain.
    const int made = count / CertificatesPerMerge;
    const int taken = made * CertificatesPerMerge;
    Merge(certificate, taken, *certificate.nextCertificate, made);
    LogInfo("{} {} были объединены в {} {}", taken, certificate.Name, made, certificate.nextCertificate->Name);
}

// Expects amounts already rounded to full sets by the caller, and checks neither. The single
// refresh follows both changes, so no list is built with the old items gone and the new ones not
// yet added.
void InventoryDisplay::Merge(const DataAsset& from, int taken, const DataAsset& into, int made) {
    InventoryManager::Instance->RemoveItem(from.name, taken);
    InventoryManager::Instance->AddItem(into.name, made);
    UpdateInventoryDisplay();
}
