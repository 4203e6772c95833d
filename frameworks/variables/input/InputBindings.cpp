/*
 * Carries mouse, touch, click, drop and screen-size input into variables that other components can
 * read. The flag writers share one OnUpdate, which stores the result of the subclass's Read every
 * frame; the position writers and the touch timer also work per frame. The click components act on
 * an event, and the screen-size ones once per enabling. ConvertScreenToWorld starts from a
 * variable instead, and answers each write of its input with a write of its output.
 */
#include "frameworks/variables/input/InputBindings.h"

#include "frameworks/variables/values/Listening.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace Variables {
namespace {

int ButtonOf(MouseButtons button) { return static_cast<int>(button); }

/// The first touch's phase passes `test`; false with no touch.
bool FirstTouch(bool (*test)(engine::TouchPhase)) {
    // The count is checked first so that touch 0 is not asked for when there is none. Being a
    // plain function pointer, the test takes lambdas without captures only.
    return engine::Input::TouchCount() > 0 && test(engine::Input::GetTouch(0).phase);
}

}  // namespace

void InputFlagWriter::OnUpdate() {
    // Writes false as well as true, so the flag falls back by itself on the first frame when Read
    // no longer holds, and a value set elsewhere lasts until the next update at most.
    if (flag) flag->SetValue(Read());
}

void MouseFlagWriter::Describe(engine::Type<MouseFlagWriter>& type) {
    type.Base<InputFlagWriter>().Field("m_button", &MouseFlagWriter::m_button);
}

void SetBoolIfMouseDown::Describe(engine::Type<SetBoolIfMouseDown>& type) {
    // The flag is inherited, but each writer describes it under a field name of its own.
    type.Base<MouseFlagWriter>().Field("m_isMouseDown", &SetBoolIfMouseDown::flag);
}

bool SetBoolIfMouseDown::Read() const { return engine::Input::MouseDown(ButtonOf(m_button)); }

void SetBoolIfMouseHeld::Describe(engine::Type<SetBoolIfMouseHeld>& type) {
    type.Base<MouseFlagWriter>().Field("m_isMouseHeld", &SetBoolIfMouseHeld::flag);
}

bool SetBoolIfMouseHeld::Read() const { return engine::Input::MouseHeld(ButtonOf(m_button)); }

void SetBoolIfMouseUp::Describe(engine::Type<SetBoolIfMouseUp>& type) {
    type.Base<MouseFlagWriter>().Field("m_isMouseUp", &SetBoolIfMouseUp::flag);
}

bool SetBoolIfMouseUp::Read() const { return engine::Input::MouseUp(ButtonOf(m_button)); }

void SetBoolIfTouchDown::Describe(engine::Type<SetBoolIfTouchDown>& type) {
    type.Base<InputFlagWriter>().Field("m_isTouchDown", &SetBoolIfTouchDown::flag);
}

bool SetBoolIfTouchDown::Read() const {
    // Only touch 0 is looked at: a second finger that lands while the first rests does not raise
    // the flag.
    return FirstTouch([](engine::TouchPhase phase) { return phase == engine::TouchPhase::Began; });
}

void SetBoolIfTouchHeld::Describe(engine::Type<SetBoolIfTouchHeld>& type) {
    type.Base<InputFlagWriter>().Field("m_isTouchHeld", &SetBoolIfTouchHeld::flag);
}

bool SetBoolIfTouchHeld::Read() const {
    return FirstTouch([](engine::TouchPhase phase) {
        // Both phases are needed, or the flag would flicker as a resting finger starts and stops
        // moving. The frame in which the touch begins does not count as held.
        return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
    });
}

void SetBoolIfTouchUp::Describe(engine::Type<SetBoolIfTouchUp>& type) {
    type.Base<InputFlagWriter>().Field("m_isTouchUp", &SetBoolIfTouchUp::flag);
}

bool SetBoolIfTouchUp::Read() const {
    return FirstTouch([](engine::TouchPhase phase) {
        // A touch that the system cancels does not reach Ended, so without Canceled its end would
        // go unnoticed.
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    });
}

void SetTouchDuration::Describe(engine::Type<SetTouchDuration>& type) {
    type.Field("m_touchDuration", &SetTouchDuration::m_touchDuration);
}

void SetTouchDuration::OnPointerDown(const engine::PointerEvent&) {
    m_isTouchHeld = true;
    // Each press starts from zero; the last duration stays readable until then.
    m_touchDuration.Variable()->SetValue(0);
}

void SetTouchDuration::OnUpdate() {
    if (!m_isTouchHeld) return;
    const engine::Ref<FloatVariable> duration = m_touchDuration.Variable();
    // The variable itself is the running total, with no copy kept here: two frames of 0.02 seconds
    // after a press give 0.04, and a write from elsewhere is counted on from.
    duration->SetValue(duration->Value() + engine::Time::Delta());
}

void ButtonListener::OnEnable() {
    // The button has to be in place by now; if it is set later, clicks are missed until the next
    // enabling.
    if (m_button) m_button->onClick.Add(this, &ButtonListener::OnClick);
}

void ButtonListener::OnDisable() {
    // Mirrors OnEnable, so that switching the component off and on does not leave it registered
    // twice. It must find the same button there.
    if (m_button) m_button->onClick.Remove(this, &ButtonListener::OnClick);
}

void ModifyBoolOnClick::Describe(engine::Type<ModifyBoolOnClick>& type) {
    type.Field("m_boolToModify", &ModifyBoolOnClick::m_boolToModify)
        .Field("m_valueToSet", &ModifyBoolOnClick::m_valueToSet);
}

// The value is read at the click, so a change to it since enabling counts.
void ModifyBoolOnClick::OnClick() { m_boolToModify.Variable()->SetValue(m_valueToSet.Value()); }

namespace {

// A negative step subtracts: 5 with a step of -1 is 5 + 4294967295, which wraps to 4. Adding 1 to
// 2147483647 gives -2147483648.
void AddTo(const IntField& field, const IntReference& step) {
    const engine::Ref<IntVariable> variable = field.Variable();
    // Wraps round as 32-bit arithmetic does, without the undefined overflow of signed addition.
    variable->SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(variable->Value()) +
                                                 static_cast<std::uint32_t>(step.Value())));
}

}  // namespace

void ModifyIntOnClick::Describe(engine::Type<ModifyIntOnClick>& type) {
    type.Field("m_integerToModify", &ModifyIntOnClick::m_integerToModify)
        .Field("m_valueToAdd", &ModifyIntOnClick::m_valueToAdd);
}

void ModifyIntOnClick::OnClick() { AddTo(m_integerToModify, m_valueToAdd); }

void ModifyIntOnPointerClick::Describe(engine::Type<ModifyIntOnPointerClick>& type) {
    type.Field("m_integerToModify", &ModifyIntOnPointerClick::m_integerToModify)
        .Field("m_valueToAdd", &ModifyIntOnPointerClick::m_valueToAdd);
}

// Does the same as ModifyIntOnClick, but on the pointer event itself rather than on a button's
// onClick.
void ModifyIntOnPointerClick::OnPointerClick(const engine::PointerEvent&) { AddTo(m_integerToModify, m_valueToAdd); }

void SetVariableToMousePosition::Describe(engine::Type<SetVariableToMousePosition>& type) {
    type.Field("m_position", &SetVariableToMousePosition::m_position);
}

void SetVariableToMousePosition::OnUpdate() {
    const engine::Vec2 mouse = engine::Input::MousePosition();
    // The position is in screen coordinates; z is 0 as the variable holds three axes.
    m_position.Variable()->SetValue({mouse.x, mouse.y, 0});
}

void SetVariableToTouchPosition::Describe(engine::Type<SetVariableToTouchPosition>& type) {
    type.Field("m_position", &SetVariableToTouchPosition::m_position);
}

void SetVariableToTouchPosition::OnUpdate() {
    // Without a touch the variable keeps the last touched position, so it cannot tell whether a
    // finger is down.
    if (engine::Input::TouchCount() == 0) return;
    const engine::Vec2 touch = engine::Input::GetTouch(0).position;
    m_position.Variable()->SetValue({touch.x, touch.y, 0});
}

void SetVariableToScreenWidth::Describe(engine::Type<SetVariableToScreenWidth>& type) {
    type.Field("m_target", &SetVariableToScreenWidth::m_target);
}

// Read once per enabling: a screen that changes its size afterwards shows up at the next one.
void SetVariableToScreenWidth::OnEnable() { m_target.Variable()->SetValue(engine::Screen::Width()); }

void SetVariableToScreenHeight::Describe(engine::Type<SetVariableToScreenHeight>& type) {
    type.Field("m_target", &SetVariableToScreenHeight::m_target);
}

void SetVariableToScreenHeight::OnEnable() { m_target.Variable()->SetValue(engine::Screen::Height()); }

void ConvertScreenToWorld::Describe(engine::Type<ConvertScreenToWorld>& type) {
    type.Field("m_input", &ConvertScreenToWorld::m_input)
        .Field("m_output", &ConvertScreenToWorld::m_output)
        .Field("m_camera", &ConvertScreenToWorld::m_camera);
}

// Nothing is converted here, so the output keeps its old value until the input is next written.
void ConvertScreenToWorld::OnEnable() { Listen(m_input, *this, &ConvertScreenToWorld::OnInputChanged); }

void ConvertScreenToWorld::OnDisable() { StopListening(m_input, *this, &ConvertScreenToWorld::OnInputChanged); }

void ConvertScreenToWorld::OnInputChanged() {
    // The input is passed on whole, z included, so whoever writes it also chooses the z that the
    // camera gets.
    m_output.Variable()->SetValue(m_camera->ScreenToWorldPoint(m_input.Variable()->Value()));
}

void SetBoolOnDrop::Describe(engine::Type<SetBoolOnDrop>& type) { type.Field("m_didDrop", &SetBoolOnDrop::m_didDrop); }

// Writes true only, so a reader that waits for another drop has to reset the variable first.
void SetBoolOnDrop::OnDrop(const engine::PointerEvent&) { m_didDrop.Variable()->SetValue(true); }

}  // namespace Variables
