/*
 * Runs a purchase prompt from opening to teardown through the panel's own events. An answer raises
 * `wasClosed`, Close hears it and plays the tween backwards, and the end of the rewind calls
 * Destroy. The `answered` latch lets one button press through, and the `killed` latch lets one
 * teardown through.
 */
#include "games/ride/ui/PurchasePanel.h"

#include <utility>
#include "frameworks/common/TextLabels.h"

namespace QBTrundleLine {

using namespace engine;

void PurchasePanel::Describe(Type<PurchasePanel>& type) {
    type.Field("itemImage", &PurchasePanel::itemImage)
        .Field("priceLabel", &PurchasePanel::priceLabel)
        .Field("tween", &PurchasePanel::tween)
        .Field("price", &PurchasePanel::price)
        .Field("wasConfirmed", &PurchasePanel::wasConfirmed)
        .Field("wasClosed", &PurchasePanel::wasClosed)
        .Field("wasKilled", &PurchasePanel::wasKilled)
        .Method("Confirm", &PurchasePanel::Confirm)
        .Method("Decline", &PurchasePanel::Decline)
        .Method("Close", &PurchasePanel::Close)
        .Method("Destroy", &PurchasePanel::Destroy);
}

void PurchasePanel::OnCreate() { wasClosed.Add(*this, &PurchasePanel::Close); }

void PurchasePanel::CreatePurchasePanel(Ref<Sprite> sprite, int itemPrice) {
    price = itemPrice;
    if (itemImage) {
        itemImage->sprite = sprite;
        itemImage->SetNativeSize();
    }
    Common::SetText(priceLabel, std::to_string(price));
}

// The exchange hands back the old flag while setting it, so the first call gives true and later
// calls give false.
bool PurchasePanel::Answer() { return !std::exchange(answered, true); }

void PurchasePanel::Confirm() {
    if (!Answer()) return;
    wasConfirmed.Raise();
    wasClosed.Raise();
}

void PurchasePanel::Decline() {
    if (Answer()) wasClosed.Raise();
}

void PurchasePanel::Close() {
    if (!tween) {
        Destroy();
        return;
    }
    tween->onRewind.Add(*this, &PurchasePanel::Destroy);
    tween->PlayBackwards();
}

void PurchasePanel::Destroy() {
    // Close can run again, called directly or through `wasClosed`, so a second arrival here must
    // not raise `wasKilled` again.
    if (std::exchange(killed, true)) return;
    wasKilled.Raise();
    engine::Destroy(object());
}

}  // namespace QBTrundleLine
