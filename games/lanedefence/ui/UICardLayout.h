#pragma once

#include <vector>

#include "games/lanedefence/ui/CardFan.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class UICardLayout;

/// One card of a fan.
class UICardElement final : public engine::Component {
public:
    static void Describe(engine::Type<UICardElement>& type);

    void Initialize(UICardLayout& layout);

    engine::Ref<UICardLayout> _layout;
};

/// Spreads the cards below it as a fan, again every frame, so that cards turned on or off find their places.
class UICardLayout final : public engine::Component {
public:
    enum class Alignment { Left = 0, Centre = 1, Right = 2 };

    static void Describe(engine::Type<UICardLayout>& type);

    void UpdateElements(const std::vector<engine::Ref<UICardElement>>& cards);

    Alignment _Xalignment = Alignment::Centre;
    float _leftPadding = 0;
    bool _isRealTimeAdjustment = true;
    bool _isCenterX = true;
    bool _isCenterY = false;
    bool _isCenterAngle = false;
    bool _reverseAngle = false;
    float _offsetX = 0;
    float _offsetY = 0;
    float _offsetScale = 0;
    float _offsetAngle = 0;
    engine::Curve _elevationCurve = engine::Curve::Constant(0);

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<engine::Ref<UICardElement>> Cards() const;

    bool _isReady = false;
    std::vector<engine::Ref<UICardElement>> _children;
};

}  // namespace Wobbletons
