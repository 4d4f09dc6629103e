/*
 * Turns a certificate into a prize: a single random value decides the draw, and the result is
 * granted before the inherited popup shows it, so skipping the animation changes nothing.
 */
#include "garage/items/certificate_manager.h"

#include "engine/core/random.h"
#include "garage/items/prize_draw.h"
#include "player/inventory_manager.h"

using namespace engine;

void CertificateManager::OpenCertificate(const CertificateSO& opened) {
    const std::vector<Prize> drops = DrawFromCertificate(opened, Service<Random>().Value());
    for (const Prize& prize : drops) InventoryManager::Instance->AddItem(prize.item->name, prize.quantity);
    ShowWinPopup(drops);
}

void CertificateManager::SetCardIcon(SceneObject& card, const DataAsset* item) const {
    if (!dynamic_cast<const TankSO*>(item)) return CardRevealPopup::SetCardIcon(card, item);
    // Tanks use their own picture object, which stays hidden for other prizes.
    SceneObject* tankIcon = card.Find("TankIcon");
    if (!tankIcon) return LogError("The prize card has no \"TankIcon\"");
    tankIcon->SetActive(true);
    SetIcon(*tankIcon, item);
}
