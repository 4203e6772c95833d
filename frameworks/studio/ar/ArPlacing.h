#pragma once

#include "platform/core/Event.h"
#include "platform/core/math/Geometry.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace Studio {

/// The one-time introduction to placing a world on a real floor.
class ARPlacingModalController final : public engine::Component {
public:
    static void Describe(engine::Type<ARPlacingModalController>& type);

    void Continue();
    void Kill() { Destroy(object()); }

    engine::Event<> onSubmit;
};

/// The "tap to place" message, with a floor found under the middle of the screen or not.
class PlaceMessageUIController final : public engine::Component {
public:
    static void Describe(engine::Type<PlaceMessageUIController>& type);

    void UpdateOn() { Update(true); }
    void UpdateOff() { Update(false); }

    engine::Ref<engine::SceneObject> animationToShow, OnMessage, OffMessage;

private:
    void OnEnable() override;
    void Update(bool found);
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

/// Where a world placed now would stand: on the floor under the middle of the AR camera's view, facing the way the
/// camera looks, laid flat. Absent while the AR camera is not there or no floor lies under the middle; `pose` then
/// keeps its last value.
bool FindPlacementPose(const engine::ArOrigin* origin, const engine::ArRaycaster* raycaster, engine::Pose& pose);
/// The same from any camera, on the planes of `area`.
bool FindPlacementPose(const engine::Camera& camera, const engine::ArRaycaster& raycaster, engine::ArPlaneArea area,
                       engine::Pose& pose);

/// Whether a finger has just landed this frame, and not on the UI.
bool TouchBeganOffUi();

}  // namespace Studio
