#include "games/ride/ui/PurchasePanel.h"

#include <utility>

namespace QBTrundleLine {

using namespace engine;

void PurchasePanel::Describe(Type<PurchasePanel>& type) {
    type.Field("price", &PurchasePanel::price)
        .Field("wasConfirmed", &PurchasePanel::wasConfirmed)
        .Field("wasClosed", &PurchasePanel::wasClosed)
        .Field("wasKilled", &PurchasePanel::wasKilled)
        .Method("Confirm", &PurchasePanel::Confirm)
        .Method("Decline", &PurchasePanel::Decline)
        .Method("Close", &PurchasePanel::Close)
        .Method("Destroy", &PurchasePanel::Destroy);
}

void PurchasePanel::OnCreate() { wasClosed.Add(*this, &PurchasePanel::Close); }

void PurchasePanel::CreatePurchasePanel(int itemPrice) { price = itemPrice; }

bool PurchasePanel::Answer() { return !std::exchange(answered, true); }

void PurchasePanel::Confirm() {
    if (!Answer()) return;
    wasConfirmed.Raise();
    wasClosed.Raise();
}

void PurchasePanel::Decline() {
    if (Answer()) wasClosed.Raise();
}

void PurchasePanel::Close() { Destroy(); }

void PurchasePanel::Destroy() {
    if (std::exchange(killed, true)) return;
    wasKilled.Raise();
    engine::Destroy(object());
}

}  // namespace QBTrundleLine
