/*
 * Works out one state for a control from its permission, the fingers on it and the selection, and
 * shows it as a tint, a sprite or an animation trigger. The pointer callbacks keep two lists of
 * finger ids and then call Refresh, which passes a state on to OnStateChanged only if it differs
 * from the one shown. Advance repeats that check and carries the colour fade.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/internal/UiService.h"

namespace engine {
namespace {

// Indexed by the number of a ControlState, so the order must match that enum.
constexpr std::array<std::string_view, 5> kTriggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::SetInteractable(bool value) {
    allowed = value;
    Refresh();
}

bool Selectable::IsInteractable() const { return allowed && CanvasGroup::EffectOn(object()).interactable; }

// The first match wins, so a pressed control that is also selected is Pressed. It stays so when
// the finger slides off, as OnPointerExit leaves the pressing list alone.
ControlState Selectable::state() const {
    if (!IsInteractable()) return ControlState::Disabled;
    if (!pressing.empty()) return ControlState::Pressed;
    if (Pointers::Selected() == &object()) return ControlState::Selected;
    return over.empty() ? ControlState::Normal : ControlState::Highlighted;
}

Ref<Image> Selectable::image() const { return targetGraphic.As<Image>(); }

void Selectable::OnPointerEnter(const PointerEvent& event) {
    over.push_back(event.pointerId);
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    // Removes every entry of this id, so a finger that was entered twice still needs only one
    // exit.
    std::erase(over, event.pointerId);
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // Ids and not a flag: with fingers 0 and 1 down, lifting 0 leaves 1 in the list, and the
    // control stays pressed.
    pressing.push_back(event.pointerId);
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    std::erase(pressing, event.pointerId);
    Refresh();
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // The first look is set at once, without a fade. Fingers already over the object are entered
    // after it, as if they had just arrived.
    OnStateChanged(shown = state(), true);
    EnterUnderFingers();
}

void Selectable::OnDisable() {
    // Ids kept here would show an old touch at the next enabling. The tint and the sprite are
    // taken back as well, while animation triggers are left as they are.
    over.clear();
    pressing.clear();
    if (transition == Transition::ColorTint && targetGraphic) targetGraphic->stateTint = Color::White;
    if (transition == Transition::SpriteSwap && image()) image()->overrideSprite = nullptr;
}

void Selectable::EnterUnderFingers() {
    for (const Owned<Pointer>& pointer : Use<UiService>().pointers) {
        if (pointer->Hovers(object())) OnPointerEnter(pointer->event());
    }
}

void Selectable::Refresh() {
    if (!IsActiveAndEnabled()) return;
    const ControlState now = state();
    // The new state is stored before the call, so a Refresh that comes from within OnStateChanged
    // finds no difference and does not repeat it.
    if (now != std::exchange(shown, now)) OnStateChanged(now, false);
}

void Selectable::OnStateChanged(ControlState state, bool instant) {
    // Only the tint fades, and Advance moves it; sprites and triggers change at once.
    fadeLeft = instant ? 0 : fadeDuration;
    if (transition == Transition::ColorTint && targetGraphic && instant) targetGraphic->stateTint = TintFor(state);
    if (transition == Transition::SpriteSwap && image()) image()->overrideSprite = SpriteFor(state);
    if (transition == Transition::Animation) {
        // A trigger that was set earlier and not yet used up could otherwise still fire after the
        // new one.
        for (const std::string_view trigger : kTriggers) object().Send("ResetTrigger", trigger, Receiver::Optional);
        object().Send("SetTrigger", kTriggers.at(static_cast<std::size_t>(state)), Receiver::Optional);
    }
}

void Selectable::Advance(float seconds) {
    Refresh();  // A canvas group or the selection may have changed.
    if (transition != Transition::ColorTint || !targetGraphic) return;
    Color& tint = targetGraphic->stateTint;
    // Dividing by the time left makes the fade even: with 0.1 seconds left and frames of 0.025,
    // the steps cover 1/4, 1/3 and 1/2 of what remains, and the fourth lands exactly on the
    // target. A time left of 0 never reaches the division.
    tint = fadeLeft > seconds ? Lerp(tint, TintFor(shown), seconds / fadeLeft) : TintFor(shown);
    fadeLeft = std::max(fadeLeft - seconds, 0.f);
}

Color Selectable::TintFor(ControlState state) const {
    switch (state) {
        case ControlState::Normal: return normalColor;
        case ControlState::Pressed: return pressedColor;
        case ControlState::Disabled: return disabledColor;
        // Selected shares the look of Highlighted, here and in SpriteFor.
        default: return highlightedColor;
    }
}

Ref<Sprite> Selectable::SpriteFor(ControlState state) const {
    switch (state) {
        // Null removes the override, just as OnDisable does.
        case ControlState::Normal: return nullptr;
        case ControlState::Pressed: return pressedSprite;
        case ControlState::Disabled: return disabledSprite;
        default: return highlightedSprite;
    }
}

}  // namespace engine
