#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// Asks whether to buy one locked tray item. It answers once: a button pressed again while the panel closes is
/// ignored, so one panel never buys twice.
class PurchasePanel final : public engine::Component {
public:
    static void Describe(engine::Type<PurchasePanel>& type);

    void CreatePurchasePanel(int price);
    /// Raises `wasConfirmed`, then `wasClosed`.
    void Confirm();
    /// Raises `wasClosed`.
    void Decline();
    void Close();
    /// Raises `wasKilled` and destroys the panel.
    void Destroy();

    int price = 0;
    engine::Event<> wasConfirmed;
    engine::Event<> wasClosed;
    engine::Event<> wasKilled;

private:
    void OnCreate() override;
    bool Answer();

    bool answered = false;
    bool killed = false;
};

}  // namespace QBTrundleLine
