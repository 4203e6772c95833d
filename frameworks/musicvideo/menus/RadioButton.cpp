/*
 * Keeps the state of a radio button in the sprite that its image shows: IsDown compares that
 * sprite with downState, so there is no separate flag to keep in step.
 */
#include "frameworks/musicvideo/menus/RadioButton.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kPopScale = 0.8f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void RadioButton::Describe(Type<RadioButton>& type) {
    type.Base<CopyComponent>()
        .Field("upState", &RadioButton::upState)
        .Field("downState", &RadioButton::downState)
        .Method("Reset", &RadioButton::Reset);
}

Image& RadioButton::face() const { return *RequireComponent<Button>().image(); }

// Moves only the scale, from 0.8 to 1, and leaves the sprite and thus the state alone.
void RadioButton::PopUp() {
    Tween::Scale(face().transform(), Vec3{1, 1, 0}, kPopSeconds).SetEase(Ease::InOutBack).From(kPopScale);
}

}  // namespace MusicVideo
