#pragma once

#include "garage/items/card_reveal_popup.h"

// Its card template also has a hidden child "TankIcon".
class CertificateManager : public CardRevealPopup {
public:
    const CertificateSO* certificate = nullptr;

    // Draws one prize, grants it and shows it. The caller takes the certificate out of the inventory.
    void OpenCertificate(const CertificateSO& opened);

private:
    void SetCardIcon(engine::SceneObject& card, const DataAsset* item) const override;
};
