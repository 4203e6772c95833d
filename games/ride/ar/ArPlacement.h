#pragma once

#include "frameworks/studio/ar/ArPlacing.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/world/WorldController.h"
#include "platform/core/Event.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace QBTrundleLine {

class OffScreenDirectionIndicator;

/// Sets the size of the placed world by the scale of the AR origin, once after placement.
class ARScaleModal final : public engine::Component {
public:
    static void Describe(engine::Type<ARScaleModal>& type);

    void Continue() { onSubmit.Raise(); }
    void Kill() { Destroy(object()); }

    engine::Ref<engine::SceneObject> xrOriginToScale;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> cta;  ///< A hint that goes at the first change.
    engine::Event<> onSubmit;
    float startingValue = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    bool wasEnabled = false;
};

using ARPlacingModalController = Studio::ARPlacingModalController;
using PlaceMessageUIController = Studio::PlaceMessageUIController;

/// Finds a floor under the middle of the screen, shows a pin there, and puts the chosen world where the child taps.
class ARTapToPlaceObject final : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlaceObject>& type);

    void ShowARPlacementModal();
    void ShowARMessage();
    void PlaceObject();
    void ShowARScaleModal();
    void OnARScaleSubmit();
    void TurnOff();
    void SetAllPlanesActive(bool value);

    engine::Ref<engine::SceneObject> placementIndicator;
    engine::Ref<PlaceMessageUIController> tapToPlaceMessage;
    engine::Ref<engine::SceneObject> arCanvas, arMessage, skipARButton;
    engine::Ref<ARPlacingModalController> aRPlacementModal;
    engine::Ref<ARScaleModal> aRScaleModal;
    engine::Ref<OffScreenDirectionIndicator> offScreenDirectionIndicator;
    bool allowOnlyOne = true;
    bool allowForARDetection = false;
    bool placementPoseIsValid = false;
    engine::Pose placementPose;  ///< Where the next object goes, and which way it faces.
    engine::Ref<WorldController> worldController;
    engine::Ref<VehicleController> vehicleController;

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Routine StartPlacement();
    engine::Routine RevealMessage();
    void UpdatePlacementPose();
    void UpdatePlacementIndicator();

    engine::Ref<engine::ArOrigin> xrOrigin;
    engine::Ref<engine::ArRaycaster> arRaycastManager;
    engine::Ref<engine::ArPlanes> arPlaneManager;
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
