#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

enum class RailType { Curved, Straight };

/// The rail models of both layouts, of which one shows.
class TargetRangeRailVisual final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeRailVisual>& type);

    void SetVisualStraight() { ToggleVisualForStraight(true); }
    void SetVisualCurved() { ToggleVisualForStraight(false); }
    void ToggleVisualForStraight(bool state);

    std::vector<engine::Ref<engine::SceneObject>> straightVisuals, curvedVisuals;
};

}  // namespace com::lantermoss::kestroar
