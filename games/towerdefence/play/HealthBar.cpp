/*
 * Keeps a share between 0 and 1 and copies it to the slider, if one was found, without raising the
 * slider's change event.
 */
#include "games/towerdefence/play/HealthBar.h"

#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void HealthBar::Describe(engine::Type<HealthBar>& type) {
    type.Base<WorldUIElement>().Property("Value", &HealthBar::Value, &HealthBar::SetValue);
}

void HealthBar::SetValue(float share) {
    value = engine::Math::Clamp01(share);
    if (slider) slider->SetValueWithoutNotify(value);
}

}  // namespace Kz9Tower
