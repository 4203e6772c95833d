/*
 * Reads the variable on enable and hands its value to the screen; disabling does not put the
 * earlier orientation back.
 */
#include "games/selfie/screens/SetScreenOrientationFromVariable.h"

#include "platform/core/Screen.h"

namespace Selfie {

void SetScreenOrientationFromVariable::Describe(engine::Type<SetScreenOrientationFromVariable>& type) {
    type.Field("m_target", &SetScreenOrientationFromVariable::m_target);
}

void SetScreenOrientationFromVariable::OnEnable() { engine::Screen::SetOrientation(m_target.Value()); }

}  // namespace Selfie
