/*
 * Shows a button's state either as a frame of a clip or as a sprite on its own Image, and sends
 * pointer events either to the button's callbacks or to the base Button. State changes arrive in
 * OnStateChanged, which prefers the clip and falls back to the sprite. OnCreate and
 * SetAnimationWithStates may run in either order: whichever finds the other's part in place hides
 * the face.
 */
#include "frameworks/pavo/display/SButton.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/kinetra/SAnimation.h"

namespace Pavo {
using namespace engine;

template <class T>
T SButton::Looks<T>::For(ControlState state) const {
    switch (state) {
        case ControlState::Highlighted: return over;
        case ControlState::Pressed: return pressed;
        case ControlState::Disabled: return disabled;
        // States not named above, Selected among them, get the enabled look.
        default: return enabled;
    }
}

void SButton::OnCreate() {
    transition = Transition::SpriteSwap;
    face = object().GetOrAddComponent<Image>();
    targetGraphic = face;
    forwardsPointer = DisplayTraits::Current().buttonForwardsPointer;
    // On an inactive object a clip may have come first.
    if (clip) HideFace();
}

void SButton::OnDestroy() {
    targetGraphic = nullptr;
    face = nullptr;
    clip = nullptr;
}

void SButton::SetSpritesAsStates(Ref<Sprite> enabled, Ref<Sprite> over, Ref<Sprite> pressed, Ref<Sprite> disabled) {
    if (clip) return AppLog::Error("This button already contains a SAnimation with states.");
    object().GetOrAddComponent<Image>().sprite = enabled;
    highlightedSprite = over;
    pressedSprite = pressed;
    disabledSprite = disabled;
}

void SButton::SetAnimationWithStates(SAnimation& animation, int enabled, int over, int pressed, int disabled) {
    clip = animation;
    frames = {enabled, over, pressed, disabled};
    animation.SetParent(object());
    animation.GotoAndStop(enabled);
    if (face) HideFace();
}

void SButton::HideFace() {
    face->SetEnabled(false);
    if (!DisplayTraits::Current().buttonKeepsTargetGraphic) targetGraphic = nullptr;
}

void SButton::SetStateEnabled(bool enabled) {
    SetInteractable(enabled);
    // OnStateChanged returns early once the button is not interactable, so the disabled frame has
    // to be set here.
    if (!enabled && clip) clip->GotoAndStop(frames.disabled);
}

void SButton::Free() {
    onClick.Clear();
    SetInteractable(false);
    clip = nullptr;
}

void SButton::OnPointerDown(const PointerEvent& event) {
    forwardsPointer ? onButtonDown(event) : Button::OnPointerDown(event);
}

void SButton::OnPointerUp(const PointerEvent& event) {
    forwardsPointer ? onButtonUp(event) : Button::OnPointerUp(event);
}

void SButton::OnPointerEnter(const PointerEvent& event) {
    forwardsPointer ? onButtonEnter(event) : Button::OnPointerEnter(event);
}

void SButton::OnPointerExit(const PointerEvent& event) {
    forwardsPointer ? onButtonExit(event) : Button::OnPointerExit(event);
}

void SButton::OnStateChanged(ControlState state, bool instant) {
    Button::OnStateChanged(state, instant);
    if (!interactable() || state == ControlState::Selected) return;
    if (clip) {
        clip->GotoAndStop(frames.For(state));
    } else if (face) {
        FitToSprite(state);
    }
}

void SButton::FitToSprite(ControlState state) {
    // The enabled sprite has no field of its own, because SetSpritesAsStates puts it on the Image.
    const Ref<Sprite> sprite =
        Looks<Ref<Sprite>>{face->sprite, highlightedSprite, pressedSprite, disabledSprite}.For(state);
    if (!sprite) return;
    face->SetNativeSize();
    // The y axis is turned over for the rect. A pivot of (50, 20) at 100 pixels per unit gives
    // (0.5, 0.2) here and a rect pivot of (0.5, 0.8).
    const Vec2 fromTop = sprite->pivot / face->pixelsPerUnit();
    rect().SetPivot({fromTop.x, 1 - fromTop.y});
}

}  // namespace Pavo
