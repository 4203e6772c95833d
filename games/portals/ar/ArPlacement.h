#pragma once

#include "frameworks/studio/ar/ArPlacing.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Portals {

class WorldController;

using ARPlacingModalController = Studio::ARPlacingModalController;
using PlaceMessageUIController = Studio::PlaceMessageUIController;

/// Guides the child to a floor seen through the camera, shows where the door will stand, and puts the hub world down
/// at the first tap, turned the way the camera looks.
class ARTapToPlaceObject final : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlaceObject>& type);

    void ShowARPlacementModal();
    void ShowARMessage();
    engine::Routine DelayShowingPlacement();
    void UpdatePlacementPose();
    void UpdatePlacementIndicator();
    void PlaceObject();
    void TurnOff();
    void SetAllPlanesActive(bool value);

    engine::Ref<engine::SceneObject> placementIndicator;
    engine::Ref<PlaceMessageUIController> tapToPlaceMessage;
    engine::Ref<engine::SceneObject> arCanvas;
    engine::Ref<engine::SceneObject> arMessage;
    engine::Ref<engine::SceneObject> skipARButton;
    engine::Ref<ARPlacingModalController> aRPlacementModal;
    bool allowOnlyOne = true;
    bool allowForARDetection = false;  ///< Placement is open.
    engine::Pose placementPose;
    bool placementPoseIsValid = false;
    engine::Ref<WorldController> worldController;
    bool onboardAudio = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Routine StartPlacement();

    engine::Ref<engine::ArOrigin> xROrigin;
    engine::Ref<engine::ArRaycaster> arRaycastManager;
    engine::Ref<engine::ArPlanes> arPlaneManager;
};

/// Puts a copy of `objectToPlace` wherever the child taps on a floor, as often as the child taps.
class ARTapToPlace final : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlace>& type);

    engine::Ref<engine::SceneObject> objectToPlace;
    engine::Ref<engine::SceneObject> placementIndicator;
    engine::Pose placementPose;
    bool placementPoseIsValid = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::ArRaycaster> arRaycastManager;
};

/// Shows the current world's pin on the placement marker.
class ARPinSpriteSetter final : public engine::Component {
public:
    static void Describe(engine::Type<ARPinSpriteSetter>&) {}

private:
    void OnStart() override;
};

/// A check screen: says whether the phone has AR, and offers the AR scene only if it does.
class ARDetection final : public engine::Component {
public:
    static void Describe(engine::Type<ARDetection>& type);

    void GotoAR();
    void Goto3rdPerson();

    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Button> thirdPersonButton;  ///< Read by nothing.
    engine::Ref<engine::Button> arButton;

private:
    void OnStart() override;
    engine::Routine CheckAvailability();
};

}  // namespace Portals
