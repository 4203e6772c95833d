#pragma once

#include "games/lanedefence/session/GameState.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// Shakes the game camera on real time, so a shake plays on while the game's clock stands.
///
///     CameraController::instance().Shake(0.05f, 0.1f);
class CameraController final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<CameraController>& type);

    /// The latest made; a new one on an object of its own, which moves no camera, while there is none.
    static CameraController& instance();

    /// Replaces a running shake.
    void Shake(float intensity, float duration);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;
    void PutBack();

    engine::Vec3 _initialPosition;
    float _shakeIntensity = 0;
    float _shakeDuration = 0;
};

/// Fits a camera to the screen's shape: a closer view on wide screens.
class CameraResolution final : public engine::Component {
public:
    static void Describe(engine::Type<CameraResolution>& type);

    static float SizeFor(float width, float height) { return width / height > 1.5f ? 2.f : 2.5f; }

private:
    void OnStart() override;
};

}  // namespace Wobbletons
