/*
 * Jolts the object it sits on around a stored rest position, and sizes a camera once at start.
 * Shake only sets the strength and the time left; OnUpdate does the moving, and sets the rest
 * position again on every frame without a shake. Pausing drops a running shake, so resuming does
 * not continue it.
 */
#include "games/lanedefence/session/CameraController.h"

#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {
engine::PerLaunch<engine::Ref<CameraController>> registered;
}

void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Method("Shake", [](CameraController& self, engine::Vec2 shake) { self.Shake(shake.x, shake.y); });
}

CameraController& CameraController::instance() {
    if (*registered) return **registered;
    return engine::SceneObject::Create("CameraController").AddComponent<CameraController>();
}

void CameraController::OnCreate() {
    *registered = *this;
    // OnStart reads this again, so a move made between creation and start becomes the rest
    // position.
    _initialPosition = transform().localPosition();
}

void CameraController::OnDestroy() {
    // A newer controller may have registered since, and its entry must outlive this one.
    if (*registered == this) *registered = {};
}

void CameraController::OnStart() { _initialPosition = transform().localPosition(); }

void CameraController::Shake(float intensity, float duration) {
    _shakeIntensity = intensity;
    _shakeDuration = duration;
}

void CameraController::OnUpdate() {
    if (_shakeDuration > 0) {
        transform().SetLocalPosition(_initialPosition + engine::Random::InsideSphere() * _shakeIntensity);
        // At 60 frames a second a duration of 0.1 lasts about six frames, whatever the time scale.
        _shakeDuration -= engine::Time::UnscaledDelta();
        return;
    }
    _shakeDuration = 0;
    PutBack();
}

void CameraController::PutBack() { transform().SetLocalPosition(_initialPosition); }

void CameraController::Pause() {
    _shakeDuration = 0;
    PutBack();
}

void CameraController::Resume() { PutBack(); }

void CameraResolution::Describe(engine::Type<CameraResolution>&) {}

// 1920 by 1080 gives 1.78 and so size 2; 1024 by 768 gives 1.33 and so size 2.5.
void CameraResolution::OnStart() {
    if (const engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>())
        camera->orthographicSize =
            SizeFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
}

}  // namespace Wobbletons
