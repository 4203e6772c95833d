#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

/// A bar that sweeps down the screen, and shows a grid that stays where it is.
class ScanEffect final : public engine::Component {
public:
    static void Describe(engine::Type<ScanEffect>& type);

    /// One sweep.
    engine::Tween ScanTween(const engine::RectTransform& parentCanvas);

    engine::Ref<engine::RectTransform> gridLayer;
    float shiftFactor = 1;  ///< Below 1 the grid drifts along with the bar.

private:
    void OnLateUpdate() override;
};

}  // namespace com::lantermoss::kestroar
