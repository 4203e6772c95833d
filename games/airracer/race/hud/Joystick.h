#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerEvent.h"

namespace TQVarlowRacer {

enum class JoystickMode { AllAxis, Horizontal, Vertical };

/// Two axes from -1 to 1, exactly 0 while untouched.
class Joystick : public engine::Component {
public:
    static void Describe(engine::Type<Joystick>& type);

    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }
    engine::Vec2 Direction() const { return inputVector; }

    float handleLimit = 1;  ///< How far the knob travels, as a share of the pad's radius.
    JoystickMode joystickMode = JoystickMode::AllAxis;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> knob;

protected:
    engine::Vec2 inputVector;
};

/// The race's stick. Unless it is fixed, it comes to where the thumb lands, and lifting the thumb pauses the game.
/// Hidden while the thumb holds it, it lets go without pausing, and comes back at rest.
class VariableJoystick final : public Joystick,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::DragHandler {
public:
    static void Describe(engine::Type<VariableJoystick>& type);

    void ChangeFixed(bool joystickFixed);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool isFixed = true;
    engine::Vec2 fixedScreenPosition;
    engine::Ref<engine::SceneObject> pauseOverlay;
    engine::Ref<engine::SceneObject> directions;  ///< A hint, which a press hides.
    bool useRampDownPause = false;                ///< Time slows to a stop, rather than stopping at once.
    engine::Ref<engine::SceneObject> pauseCanvas;

private:
    void OnStart() override;
    void OnDisable() override;

    void LetGo();
    void SetAlpha(float alpha);
    engine::Routine SlowDown();

    bool isDown = false;
    engine::Vec2 joystickCenter;
    engine::RoutineHandle slowing;
    bool isSlowingDown = false;  ///< Released, and the game is not yet still.
    bool pausedRace = false;     ///< Released: the game is slowing or standing still until a thumb comes back.
};

}  // namespace TQVarlowRacer
