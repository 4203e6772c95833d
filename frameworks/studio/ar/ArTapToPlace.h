#pragma once

#include <optional>

#include "frameworks/studio/ar/ArPlacing.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Studio {

/// Guides the child to a floor seen through the camera, shows where the world will stand, and places it at the first
/// tap off the UI: a second after it starts, the one-time introduction (or at once the instruction), then after 4.5 s
/// the search. Each game derives its own, which places its world, keeps the introduction's flag in its progress, and
/// starts the flow from the hook its scenes expect.
class ARTapToPlaceObject : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlaceObject>& type);

    void ShowARPlacementModal();
    /// Ends the introduction, which goes inside its own event: its handler here only asks the engine to destroy it.
    void ShowARMessage();
    /// The instruction, then after 4.5 s the search.
    engine::Routine DelayShowingPlacement();
    void UpdatePlacementPose();
    void UpdatePlacementIndicator();
    virtual void PlaceObject() = 0;
    void TurnOff();
    void SetAllPlanesActive(bool value);

    engine::Ref<engine::SceneObject> placementIndicator;
    engine::Ref<PlaceMessageUIController> tapToPlaceMessage;
    engine::Ref<engine::SceneObject> arCanvas, arMessage, skipARButton;
    engine::Ref<ARPlacingModalController> aRPlacementModal;
    bool allowOnlyOne = true;
    bool allowForARDetection = false;  ///< Placement is open.
    bool placementPoseIsValid = false;
    engine::Pose placementPose;  ///< Where the world goes, and which way it faces.

protected:
    /// What differs between the games.
    struct Profile {
        /// Shown or hidden from the start; when empty, left as the scene has it. Either way it shows with the
        /// instruction.
        std::optional<bool> skipButtonFromStart = true;
        bool revealsSkipButton = false;  ///< The skip button's tween plays with the tap-to-place message's.
        bool logsMessage = false;        ///< "ShowARMessage".
        bool logsTurnOff = true;         ///< "TurnOff".
    };

    explicit ARTapToPlaceObject(Profile profile) : profile(profile) {}

    /// Finds the AR pieces, hides the placement UI, and starts the flow.
    void Begin();
    virtual bool IntroductionShown() = 0;
    /// Marked, and saved, as soon as the introduction shows, before the child has answered it.
    virtual void MarkIntroductionShown() = 0;
    /// The introduction or the instruction is on screen.
    virtual void Introduced() {}
    /// Each frame of the search, before the indicator follows the pose.
    virtual void Searching() {}

    engine::Ref<engine::ArOrigin> xrOrigin;
    engine::Ref<engine::ArRaycaster> arRaycastManager;
    engine::Ref<engine::ArPlanes> arPlaneManager;

private:
    void OnUpdate() override;
    engine::Routine StartPlacement();

    Profile profile;
};

/// The template's simple placement: a pin on any kind of plane under the middle of the screen, turned the way the
/// camera looks, and a copy of `objectToPlace` there at every new touch, with no UI test and no limit.
class ARTapToPlace final : public engine::Component {
public:
    static void Describe(engine::Type<ARTapToPlace>& type);

    engine::Ref<engine::SceneObject> objectToPlace, placementIndicator;
    engine::Ref<engine::ArOrigin> arOrigin;  ///< Read by nothing.
    engine::Pose placementPose;
    bool placementPoseIsValid = false;

private:
    void OnUpdate() override;
    engine::Ref<engine::ArRaycaster> arRaycastManager;  ///< Found once, the first frame that there is one.
};

/// The template's check screen: says whether the phone has AR, and lets `arButton` lead into AR only if it does. Each
/// game derives its own, which knows the two scenes that its buttons load, and starts the check from the hook its
/// scenes expect.
class ARDetection : public engine::Component {
public:
    static void Describe(engine::Type<ARDetection>& type);

    virtual void GotoAR() = 0;
    virtual void Goto3rdPerson() = 0;

    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Button> arButton;

protected:
    ARDetection() = default;
    engine::Routine CheckAvailability();
};

}  // namespace Studio
