/*
 * Shows one list of rail models and hides the other; both named setters go through
 * ToggleVisualForStraight, so the two lists get opposite states.
 */
#include "games/herosar/scenery/TargetRangeRailVisual.h"

#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetRangeRailVisual::Describe(Type<TargetRangeRailVisual>& type) {
    type.Field("straightVisuals", &TargetRangeRailVisual::straightVisuals)
        .Field("curvedVisuals", &TargetRangeRailVisual::curvedVisuals)
        .Method("SetVisualStraight", &TargetRangeRailVisual::SetVisualStraight)
        .Method("SetVisualCurved", &TargetRangeRailVisual::SetVisualCurved)
        .Method("ToggleVisualForStraight", &TargetRangeRailVisual::ToggleVisualForStraight);
}

// The curved list is handled last, so a model that stood in both lists would end up with the
// curved state.
void TargetRangeRailVisual::ToggleVisualForStraight(bool state) {
    for (const Ref<SceneObject>& model : straightVisuals) model->SetActive(state);
    for (const Ref<SceneObject>& model : curvedVisuals) model->SetActive(!state);
}

}  // namespace com::lantermoss::kestroar
