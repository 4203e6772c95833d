#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/ui/Button.h"

namespace Variables {

/// A mouse button by its number.
enum class MouseButtons : std::int32_t { LEFT_MOUSE_BUTTON = 0, RIGHT_MOUSE_BUTTON = 1, MIDDLE_MOUSE_BUTTON = 2 };

/// Writes a boolean variable from the input in every frame, which raises its event every frame.
class InputFlagWriter : public engine::Component {
public:
    static void Describe(engine::Type<InputFlagWriter>&) {}

    engine::Ref<BoolVariable> flag;

protected:
    virtual bool Read() const = 0;

private:
    void OnUpdate() override;
};

/// The same for a test of one mouse button.
class MouseFlagWriter : public InputFlagWriter {
public:
    static void Describe(engine::Type<MouseFlagWriter>& type);

    MouseButtons m_button = MouseButtons::LEFT_MOUSE_BUTTON;
};

/// Whether the button went down in this frame.
class SetBoolIfMouseDown final : public MouseFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfMouseDown>& type);

private:
    bool Read() const override;
};

/// Whether the button is held.
class SetBoolIfMouseHeld final : public MouseFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfMouseHeld>& type);

private:
    bool Read() const override;
};

/// Whether the button was released in this frame.
class SetBoolIfMouseUp final : public MouseFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfMouseUp>& type);

private:
    bool Read() const override;
};

/// Whether the first touch began in this frame; false with no touch.
class SetBoolIfTouchDown final : public InputFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfTouchDown>& type);

private:
    bool Read() const override;
};

/// Whether the first touch moves or rests; false with no touch.
class SetBoolIfTouchHeld final : public InputFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfTouchHeld>& type);

private:
    bool Read() const override;
};

/// Whether the first touch ended or was cancelled in this frame; false with no touch.
class SetBoolIfTouchUp final : public InputFlagWriter {
public:
    static void Describe(engine::Type<SetBoolIfTouchUp>& type);

private:
    bool Read() const override;
};

/// Counts how long a finger is held on its UI element: 0 as it lands, then every frame's seconds added, kept as it
/// lifts.
class SetTouchDuration final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<SetTouchDuration>& type);

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override { m_isTouchHeld = false; }

    FloatField m_touchDuration;

private:
    void OnUpdate() override;

    bool m_isTouchHeld = false;
};

/// Listens to the button on its own object while enabled.
class ButtonListener : public engine::Component {
public:
    static void Describe(engine::Type<ButtonListener>&) {}

protected:
    virtual void OnClick() = 0;

private:
    void OnCreate() override { m_button = GetComponent<engine::Button>(); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> m_button;
};

/// A click sets a boolean variable.
class ModifyBoolOnClick final : public ButtonListener {
public:
    static void Describe(engine::Type<ModifyBoolOnClick>& type);

    BoolField m_boolToModify;
    BoolReference m_valueToSet;

private:
    void OnClick() override;
};

/// A click adds to an int variable, wrapping as 32-bit integers do.
class ModifyIntOnClick final : public ButtonListener {
public:
    static void Describe(engine::Type<ModifyIntOnClick>& type);

    IntField m_integerToModify;
    IntReference m_valueToAdd;

private:
    void OnClick() override;
};

/// A tap on its UI element adds to an int variable.
class ModifyIntOnPointerClick final : public engine::Component,
                                      public engine::PointerClickHandler,
                                      public engine::PointerDownHandler,
                                      public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<ModifyIntOnPointerClick>& type);

    void OnPointerClick(const engine::PointerEvent&) override;
    void OnPointerDown(const engine::PointerEvent&) override {}
    void OnPointerUp(const engine::PointerEvent&) override {}

    IntField m_integerToModify;
    IntReference m_valueToAdd;
};

/// Writes the mouse position in screen pixels, z 0, every frame.
class SetVariableToMousePosition final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableToMousePosition>& type);

    Vector3Field m_position;

private:
    void OnUpdate() override;
};

/// Writes the first touch's position in screen pixels, z 0, in every frame that has a touch.
class SetVariableToTouchPosition final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableToTouchPosition>& type);

    Vector3Field m_position;

private:
    void OnUpdate() override;
};

/// Writes the screen's width in pixels as it is enabled.
class SetVariableToScreenWidth final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableToScreenWidth>& type);

    IntField m_target;

private:
    void OnEnable() override;
};

/// Writes the screen's height in pixels as it is enabled.
class SetVariableToScreenHeight final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableToScreenHeight>& type);

    IntField m_target;

private:
    void OnEnable() override;
};

/// At each write of a screen point (x, y, distance from the camera), writes the world point under it. Enabling
/// computes nothing.
class ConvertScreenToWorld final : public engine::Component {
public:
    static void Describe(engine::Type<ConvertScreenToWorld>& type);

    Vector3Field m_input;
    Vector3Field m_output;
    engine::Ref<engine::Camera> m_camera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInputChanged();
};

/// Sets a boolean variable when a drag ends over its UI element. Nothing sets it back.
class SetBoolOnDrop final : public engine::Component, public engine::DropHandler {
public:
    static void Describe(engine::Type<SetBoolOnDrop>& type);

    void OnDrop(const engine::PointerEvent&) override;

    BoolField m_didDrop;
};

}  // namespace Variables
