/*
 * Turns swipes, taps, keys and a button into one small set of actions and raises them as game
 * events. At its start the controller hands its InputCallback to each receiver on its own object;
 * a receiver then only has to call back with an action. The controller drops what the moment does
 * not allow and raises the rest on the registered controller, where listeners subscribe. The tap
 * receiver also has a second mode that goes around the controller and damages what lies under the
 * finger.
 */
#include "games/lanedefence/input/InputController.h"

#include <cmath>

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/tutorials/Tutorials.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputService.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointers.h"

namespace Wobbletons {
namespace {

engine::PerLaunch<engine::Ref<InputController>> registered;

// A short, deliberate stroke is enough for a small finger.
constexpr float kSwipeMinInches = 0.1f;
constexpr float kSwipeDirectionThreshold = 1.0f;
// How soon after a resume the first update must come to be dropped. That drop clears the flag, so
// it costs one frame and not this whole time.
constexpr float kResumeQuietSeconds = 20;
constexpr float kLeastLength = 0.00001f;

}  // namespace

void InputController::Describe(engine::Type<InputController>& type) {
    type.Field("_attackTutorial", &InputController::_attackTutorial)
        .Field("EventSpecialActivate", &InputController::EventSpecialActivate)
        .Field("EventDirectionInput", &InputController::EventDirectionInput)
        .Method("EnableInput", &InputController::EnableInput)
        .Method("DisableInput", &InputController::DisableInput);
}

engine::Ref<InputController> InputController::instance() { return *registered; }

void InputController::OnCreate() {
    // The first controller to be created keeps the place; a later one leaves it alone.
    if (!*registered) *registered = *this;
    _isEnabled = true;
}

void InputController::OnDestroy() {
    // Only the registered controller clears the place, so the end of a second one does not cut off
    // the first.
    if (*registered == this) *registered = {};
}

void InputController::OnStart() {
    _gameSession = engine::FindComponent<GameSession>();
    // The receiver interface is no component type, so all components are fetched and cast. A
    // receiver added to the object after this start gets no callback from here.
    for (const engine::Ref<engine::Component>& component : object().GetComponents<engine::Component>())
        if (auto* receiver = dynamic_cast<IActionInputReceiver*>(component.Get()))
            receiver->RegisterInputCallback({this, &InputController::InputCallback});
}

void InputController::InputCallback(ActionInputs action) {
    if (!_isEnabled) return;
    if (_gameSession && _gameSession->state() == GameState::PAUSED) return;
    // The checks above use this controller's own state, but the events go out through the
    // registered one, since that is where listeners sit.
    const engine::Ref<InputController> target = instance();
    if (!target) return;
    // The lesson blocks the special as well as the other three lanes.
    if (_attackTutorial && _attackTutorial->isActive && action != ActionInputs::LEFT) return;
    if (action == ActionInputs::SPECIAL) {
        target->EventSpecialActivate.Raise();
    } else {
        // The number passes through unchanged, so UP, DOWN, LEFT and RIGHT must keep the same
        // values, 0 to 3, as in Direction. SPECIAL, 4, has been taken out before the cast.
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

// The gesture has this receiver as a listener, so it is let go together with it.
void SwipeInputReceiver::OnDestroy() { swipe = {}; }

std::optional<ActionInputs> SwipeInputReceiver::ActionOf(engine::Vec2 start, engine::Vec2 end) {
    // Start minus end, so the signs run against the stroke: from (200, 100) to (140, 80) gives dx
    // 60 and dy 20, which is LEFT.
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    // An exact diagonal is not greater and falls through to the vertical choice.
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? ActionInputs::LEFT : ActionInputs::RIGHT;
    if (dy > 0) return ActionInputs::DOWN;
    if (dy < 0) return ActionInputs::UP;
    return std::nullopt;
}

void SwipeInputReceiver::OnSwipe(engine::Gesture& gesture) {
    // Earlier states of the gesture are skipped, because the stroke has no final point yet.
    if (!gesture.HasEnded()) return;
    if (const std::optional<ActionInputs> action = ActionOf(gesture.startFocus(), gesture.focus()); action && callback)
        callback(*action);
}

void TapInputReceiver::Describe(engine::Type<TapInputReceiver>& type) {
    type.Field("_colliderMask", &TapInputReceiver::_colliderMask)
        .Method("ActivateRaycast", &TapInputReceiver::ActivateRaycast)
        .Method("ActivateDirection", &TapInputReceiver::ActivateDirection);
}

// Sets the starting mode to lane taps, over whatever ActivateRaycast or ActivateDirection set
// before the start.
void TapInputReceiver::OnStart() {
    _isRaycastActive = false;
    _isDirectionProcessActive = true;
}

void TapInputReceiver::Resume() {
    _isPaused = false;
    _isResumed = true;
    _timeResumed = engine::Time::Now();
}

ActionInputs TapInputReceiver::SectorOf(engine::Vec2 direction) {
    // Degrees from straight up, growing towards the left.
    const float angle =
        direction == engine::Vec2{} ? 0 : std::atan2(-direction.x, direction.y) * 180 / 3.14159265358979f;
    // Straight left is 90, straight right -90 and straight down 180 or -180, hence the two tests
    // for DOWN. On the edges, 45 goes to UP and 135 to DOWN, while -45 and -135 both fall through
    // to RIGHT. A zero direction counts as angle 0, so UP.
    if (angle > -45 && angle <= 45) return ActionInputs::UP;
    if (angle > 45 && angle < 135) return ActionInputs::LEFT;
    if (angle >= 135 || angle < -135) return ActionInputs::DOWN;
    return ActionInputs::RIGHT;
}

void TapInputReceiver::OnUpdate() {
    if (_isPaused) return;
    // The frame of a resume is the tap on the resume button: it attacks nothing.
    if (_isResumed && engine::Time::Now() - _timeResumed < kResumeQuietSeconds) {
        _isResumed = false;
        return;
    }
    if (engine::Input::TouchCount() == 0 && !engine::Input::MouseDown()) return;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 pointer = engine::Input::MousePosition();
    const engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The point itself serves as the direction from the hero, which holds only with the hero at
    // the world's origin.
    const engine::Vec2 at{world.x, world.y};
    if (_isDirectionProcessActive && MaskPasses(at) && !IsOnTheScreensControls() && callback) {
        // Keeps a tap almost exactly on the origin from dividing by zero; SectorOf then gets the
        // zero vector.
        const engine::Vec2 direction = at.Length() > kLeastLength ? at / at.Length() : engine::Vec2{};
        callback(SectorOf(direction));
    }
    // Stands apart from the lane tap: both modes may be on at once, and neither the mask nor the
    // screen's controls hold this one back.
    if (_isRaycastActive) HitAt(at);
}

// A finger on a button of the screen presses it, and attacks no lane: the mask's colliders cannot follow controls that
// are anchored to the screen's corners.
bool TapInputReceiver::IsOnTheScreensControls() {
    const engine::Ref<engine::SceneObject> under = engine::Pointers::ObjectUnder();
    return under && under->GetComponent<engine::Graphic>();
}

bool TapInputReceiver::MaskPasses(engine::Vec2 world) const {
    // One masked collider among those under the point is enough to refuse the tap. An empty mask
    // refuses none.
    for (const engine::Ref<engine::Collider2D>& hit : engine::Physics2D::OverlapPoint(world))
        if (std::ranges::find(_colliderMask, hit) != _colliderMask.end()) return false;
    return true;
}

void TapInputReceiver::HitAt(engine::Vec2 world) const {
    for (const engine::Ref<engine::Collider2D>& hit : engine::Physics2D::OverlapPoint(world)) {
        if (!hit) continue;
        // The collider may sit on a child of the thing that takes the damage, so its parents are
        // searched too.
        for (const engine::Ref<engine::Component>& found : hit->object().GetComponentsInParent<engine::Component>()) {
            // A muffin that cannot be hurt just then (knocked back, on a floating tile) would keep the tap from a
            // prize under it, and the prize's lesson holds the clock until that prize is tapped.
            auto* damageable = dynamic_cast<IDamageable*>(found.Get());
            if (damageable && damageable->CanBeHurt()) {
                // One tap hurts one thing by 1 at most; the return leaves whatever else lies under
                // the finger untouched.
                damageable->Damage(1);
                return;
            }
        }
    }
}

void KeyboardInputReceiver::Describe(engine::Type<KeyboardInputReceiver>&) {}

void KeyboardInputReceiver::OnUpdate() {
    using engine::Key;
    static constexpr std::pair<Key, ActionInputs> kKeys[] = {{Key::Up, ActionInputs::UP},
                                                             {Key::Down, ActionInputs::DOWN},
                                                             {Key::Left, ActionInputs::LEFT},
                                                             {Key::Right, ActionInputs::RIGHT},
                                                             {Key::Space, ActionInputs::SPECIAL}};
    // The order of the table is the priority: Up and Space down in the same frame give UP alone.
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
    // Until a controller has registered its callback, a press does nothing.
    if (callback) callback(ActionInputs::SPECIAL);
}

}  // namespace Wobbletons
