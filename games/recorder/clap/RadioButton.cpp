/*
 * Holds a switch's state and shows it; ToggleOnOff goes through SetValue too, so that value and
 * animator change together.
 */
#include "games/recorder/clap/RadioButton.h"

namespace SigilIDCreator {

using namespace engine;

void RadioButton::Describe(Type<RadioButton>& type) {
    type.Field("animator", &RadioButton::animator)
        .Field("value", &RadioButton::value)
        .Field("delay", &RadioButton::delay)
        .Method("SetValue", &RadioButton::SetValue)
        .Method("ToggleOnOff", &RadioButton::ToggleOnOff);
}

void RadioButton::SetValue(bool on) {
    value = on;
    animator->SetBool("toggle", on);
}

}  // namespace SigilIDCreator
