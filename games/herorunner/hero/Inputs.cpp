/*
 * Turns the first touch into swipes by measuring from a start point that moves up whenever the
 * finger slows, a swipe is given, or the same direction is still cooling down. Each frame Detect
 * updates the position, tests speed, then size and direction, and raises the events. InputTrail
 * listens to the begin event to restart its streak at the same points. The remaining code converts
 * screen points to the world and adapts the drag threshold to the screen's density.
 */
#include "games/herorunner/hero/Inputs.h"

#include <cmath>

#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Pointers.h"

namespace Kestro {
namespace {

/// Slower than this, in pixels a second, a finger restarts the measure of its swipe.
constexpr float kSwipeSpeed = 100;
constexpr float kReferenceDpi = 160;

engine::Vec3 Flat(engine::Vec2 point) { return {point.x, point.y, 0}; }

/// Play runs and the hero has begun to run.
bool Listening() {
    if (!GameplayManager::Exists() || !GameplayManager::Instance()->IsPlaying) return false;
    if (!LevelManager::Exists() || !LevelManager::Instance()->Kestro) return false;
    const engine::Ref<Player::KestroMovement> movement = LevelManager::Instance()->Kestro->MovementModule;
    return movement && movement->MovementStarted();
}

}  // namespace

namespace InputUtils {

Direction SwipeDirection(engine::Vec3 start, engine::Vec3 end) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    // No movement at all falls through to up, so callers must also look at the size.
    if (std::abs(dx) > std::abs(dy)) return dx >= 0 ? Direction::right : Direction::left;
    return dy >= 0 ? Direction::up : Direction::down;
}

SwipeInfo GetSwipeInfo(const TouchRecord& start, const TouchRecord& end) {
    const float width = static_cast<float>(engine::Screen::Width()),
                height = static_cast<float>(engine::Screen::Height());
    // Shares make the size independent of resolution: on a 1000 by 2000 screen, 60 pixels right
    // and 40 up give 0.06 and 0.02, so the size is 0.06 and the direction right.
    const float across = std::abs(end.position.x - start.position.x) / width;
    const float upward = std::abs(end.position.y - start.position.y) / height;
    return {std::max(across, upward), std::abs(start.time - end.time), SwipeDirection(start.position, end.position)};
}

float GetSwipeCurrentVelocity(engine::Vec2 start, engine::Vec2 end) {
    // Unscaled time, so slowed game time does not make a finger seem faster.
    return (end - start).Length() / engine::Time::UnscaledDelta();
}

bool IsTap(const TouchRecord& start, const TouchRecord& end, float minDistance, float maxTime) {
    return (end.position - start.position).Length() < minDistance && std::abs(end.time - start.time) < maxTime;
}

engine::Vec3 ScreenToWorld(engine::Vec3 position, const engine::Camera* camera) {
    if (!camera) return {};
    if (camera->orthographic) return camera->ScreenToWorldPoint({position.x, position.y, 0});
    const engine::Ray ray = camera->ScreenPointToRay({position.x, position.y});
    const engine::Vec3 eye = camera->transform().position();
    // The plane faces along world z: an eye at z -10 with a near distance of 0.3 puts it at z
    // -9.7.
    const float planeZ = eye.z + camera->nearClipPlane;
    // A ray almost parallel to that plane would divide by nearly zero.
    if (std::abs(ray.direction.z) < 1e-6f) return ray.origin;
    return ray.origin + ray.direction * ((planeZ - ray.origin.z) / ray.direction.z);
}

}  // namespace InputUtils

void InputsManager::Describe(engine::Type<InputsManager>& type) {
    type.Field("swipePercXMin", &InputsManager::swipePercXMin)
        .Field("swipePercYMin", &InputsManager::swipePercYMin)
        .Field("swipePercMax", &InputsManager::swipePercMax)
        .Field("swipeDurationMax", &InputsManager::swipeDurationMax)
        .Field("sameDirectionCooldown", &InputsManager::sameDirectionCooldown);
}

void InputsManager::OnUpdate() {
    // Outside play the cooldown stands still along with the detection.
    if (!Listening()) return;
    Detect();
    if (lastSwipeDirection == InputUtils::Direction::none) return;
    sameDirectionCooldownTimer -= engine::Time::Delta();
    // Forgetting the direction is what allows the same swipe again.
    if (sameDirectionCooldownTimer <= 0) lastSwipeDirection = InputUtils::Direction::none;
}

// Subscribers get the begin event at every restart of the measure, not just when a finger lands.
void InputsManager::RestartMeasure() {
    startTouch = {Flat(position), engine::Time::Now()};
    OnPrimaryTouchBegin.Raise(Flat(position));
}

void InputsManager::Detect() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    position = touch.position;
    if (touch.phase == engine::TouchPhase::Began) RestartMeasure();
    // Must be current before CheckSwiping, which measures from startTouch to endTouch.
    endTouch = {Flat(position), engine::Time::Now()};
    // previousPosition may still be from an earlier touch, so a new finger can seem fast; its
    // measure has just restarted with size 0, which is below the default minimum.
    if (CheckVelocity() > kSwipeSpeed) {
        const SwipeCheck swipe = CheckSwiping();
        if (swipe.accepted) {
            OnPrimaryTouchSwipe.Raise(swipe.direction, false);
            RestartMeasure();
        } else if (swipe.direction == lastSwipeDirection && sameDirectionCooldownTimer > 0) {
            // Movement made during the cooldown is dropped, so it cannot add up and fire the
            // moment the cooldown ends. A stroke that is merely too short keeps its start and goes
            // on growing.
            RestartMeasure();
        }
    } else {
        RestartMeasure();
    }
    if (touch.IsLifted()) {
        endTouch = {Flat(position), engine::Time::Now()};
        OnPrimaryTouchEnd.Raise(Flat(position));
        // A new touch may repeat the direction at once, without waiting for the cooldown.
        lastSwipeDirection = InputUtils::Direction::none;
    }
    // Last, because CheckVelocity compares against the position of the previous handled frame.
    previousPosition = position;
}

// An accepted call also records the direction and starts the cooldown, so calling it from
// elsewhere uses up the swipe. With a minimum of 0.05 and a width of 1000, a move from x 200 to
// 260 is accepted as right, and another to the right is refused for 0.25 seconds.
InputsManager::SwipeCheck InputsManager::CheckSwiping() {
    const InputUtils::SwipeInfo info = InputUtils::GetSwipeInfo(startTouch, endTouch);
    const bool across = info.direction == InputUtils::Direction::right || info.direction == InputUtils::Direction::left;
    const float least = across ? swipePercXMin : swipePercYMin;
    const bool fresh = info.direction != lastSwipeDirection || sameDirectionCooldownTimer <= 0;
    const bool accepted = fresh && info.size >= least;
    if (accepted) {
        lastSwipeDirection = info.direction;
        sameDirectionCooldownTimer = sameDirectionCooldown;
    }
    return {accepted, info.direction, info.size >= swipePercMax};
}

float InputsManager::CheckVelocity() const { return InputUtils::GetSwipeCurrentVelocity(previousPosition, position); }

engine::Vec3 InputsManager::CurrentTouchPosition() const {
    return engine::Input::TouchCount() > 0 ? Flat(engine::Input::GetTouch(0).position) : engine::Vec3{};
}

void InputTrail::Describe(engine::Type<InputTrail>& type) { type.Field("screenCamera", &InputTrail::screenCamera); }

void InputTrail::OnCreate() { trail = object().GetComponent<engine::TrailRenderer>(); }

void InputTrail::OnStart() {
    // The window manager's camera replaces one set on the component.
    if (VYK::WindowManager::Exists()) screenCamera = VYK::WindowManager::Instance()->UICamera();
    if (InputsManager::Exists()) InputsManager::Instance()->OnPrimaryTouchBegin.Add(this, &InputTrail::OnTouchBegin);
}

void InputTrail::OnUpdate() {
    if (!InputsManager::Exists()) return;
    // Without a finger the trail rests at the last known position.
    transform().SetPosition(InputUtils::ScreenToWorld(Flat(InputsManager::Instance()->Position()), screenCamera.Get()));
}

void InputTrail::OnTouchBegin(engine::Vec3 position) {
    // No streak from where the last measure ended.
    if (trail) trail->emitting = false;
    // Cleared with emission off and before the move, so the jump to the new start draws nothing.
    if (trail) trail->Clear();
    transform().SetPosition(InputUtils::ScreenToWorld(position, screenCamera.Get()));
    if (trail) trail->emitting = true;
}

void InputTrail::OnDestroy() {
    // The manager may already be gone when the scene is torn down.
    if (InputsManager::Exists()) InputsManager::Instance()->OnPrimaryTouchBegin.Remove(this, &InputTrail::OnTouchBegin);
}

int AdjustedDragTreshold::Adjusted(int threshold, float dpi) {
    // A threshold of 10 becomes 20 at 320 dots an inch; at 120 the scaled 7 loses to the original
    // 10, as does the 0 from a density of zero.
    return std::max(threshold, static_cast<int>(dpi * static_cast<float>(threshold) / kReferenceDpi));
}

void AdjustedDragTreshold::OnStart() {
    engine::Pointers::SetDragThreshold(Adjusted(engine::Pointers::DragThreshold(), engine::Screen::Dpi()));
}

}  // namespace Kestro
