#include "games/lanedefence/input/InputController.h"

#include <cmath>

#include "platform/core/PerLaunch.h"
#include "platform/input/Input.h"
#include "platform/input/InputService.h"

namespace Wobbletons {
namespace {

engine::PerLaunch<engine::Ref<InputController>> registered;

// A short, deliberate stroke is enough for a small finger.
constexpr float kSwipeMinInches = 0.1f;
constexpr float kSwipeDirectionThreshold = 1.0f;

}  // namespace

void InputController::Describe(engine::Type<InputController>& type) {
    type.Field("EventSpecialActivate", &InputController::EventSpecialActivate)
        .Field("EventDirectionInput", &InputController::EventDirectionInput)
        .Method("EnableInput", &InputController::EnableInput)
        .Method("DisableInput", &InputController::DisableInput);
}

engine::Ref<InputController> InputController::instance() { return *registered; }

void InputController::OnCreate() {
    if (!*registered) *registered = *this;
    _isEnabled = true;
}

void InputController::OnDestroy() {
    if (*registered == this) *registered = {};
}

void InputController::OnStart() {
    for (const engine::Ref<engine::Component>& component : object().GetComponents<engine::Component>())
        if (auto* receiver = dynamic_cast<IActionInputReceiver*>(component.Get()))
            receiver->RegisterInputCallback({this, &InputController::InputCallback});
}

void InputController::InputCallback(ActionInputs action) {
    if (!_isEnabled) return;
    const engine::Ref<InputController> target = instance();
    if (!target) return;
    if (action == ActionInputs::SPECIAL) {
        target->EventSpecialActivate.Raise();
    } else {
        target->EventDirectionInput.Raise(static_cast<Direction>(action));
    }
}

void SwipeInputReceiver::Describe(engine::Type<SwipeInputReceiver>&) {}

void SwipeInputReceiver::OnStart() {
    swipe = engine::MakeOwned<engine::SwipeGesture>();
    swipe->direction = engine::SwipeDirection::Any;
    swipe->minDistance = kSwipeMinInches;
    swipe->directionThreshold = kSwipeDirectionThreshold;
    swipe->stateChanged.Add(this, &SwipeInputReceiver::OnSwipe);
}

void SwipeInputReceiver::OnDestroy() { swipe = {}; }

std::optional<ActionInputs> SwipeInputReceiver::ActionOf(engine::Vec2 start, engine::Vec2 end) {
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? ActionInputs::LEFT : ActionInputs::RIGHT;
    if (dy > 0) return ActionInputs::DOWN;
    if (dy < 0) return ActionInputs::UP;
    return std::nullopt;
}

void SwipeInputReceiver::OnSwipe(engine::Gesture& gesture) {
    if (!gesture.HasEnded()) return;
    if (const std::optional<ActionInputs> action = ActionOf(gesture.startFocus(), gesture.focus()); action && callback)
        callback(*action);
}

void KeyboardInputReceiver::Describe(engine::Type<KeyboardInputReceiver>&) {}

void KeyboardInputReceiver::OnUpdate() {
    using engine::Key;
    static constexpr std::pair<Key, ActionInputs> kKeys[] = {{Key::Up, ActionInputs::UP},
                                                             {Key::Down, ActionInputs::DOWN},
                                                             {Key::Left, ActionInputs::LEFT},
                                                             {Key::Right, ActionInputs::RIGHT},
                                                             {Key::Space, ActionInputs::SPECIAL}};
    for (const auto& [key, action] : kKeys) {
        if (!engine::Input::KeyDown(key)) continue;
        if (callback) callback(action);
        return;
    }
}

void ButtonInputReceiver::Describe(engine::Type<ButtonInputReceiver>& type) {
    type.Method("OnSpecialActivatePress", &ButtonInputReceiver::OnSpecialActivatePress);
}

void ButtonInputReceiver::OnSpecialActivatePress() {
    if (callback) callback(ActionInputs::SPECIAL);
}

}  // namespace Wobbletons
