#pragma once

#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

/// Asks whether to buy one locked tray item. It answers once: a button pressed again while the panel closes is
/// ignored, so one panel never buys twice.
class PurchasePanel final : public engine::Component {
public:
    static void Describe(engine::Type<PurchasePanel>& type);

    void CreatePurchasePanel(engine::Ref<engine::Sprite> sprite, int price);
    /// Raises `wasConfirmed`, then `wasClosed`.
    void Confirm();
    /// Raises `wasClosed`.
    void Decline();
    /// Slides out, then goes.
    void Close();
    /// Raises `wasKilled` and destroys the panel.
    void Destroy();

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::TweenAnimation> tween;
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
