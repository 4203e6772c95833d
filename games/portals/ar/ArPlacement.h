#pragma once

#include "frameworks/studio/ar/ArPlacing.h"
#include "frameworks/studio/ar/ArTapToPlace.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Portals {

class WorldController;

using ARPlacingModalController = Studio::ARPlacingModalController;
using PlaceMessageUIController = Studio::PlaceMessageUIController;

/// The studio's placement, which puts the hub world down at the first tap, turned the way the camera looks, and has
/// the guide speak while the child looks for a floor.
class ARTapToPlaceObject final : public Studio::ARTapToPlaceObject {
public:
    static void Describe(engine::Type<ARTapToPlaceObject>& type) { type.Base<Studio::ARTapToPlaceObject>(); }

    ARTapToPlaceObject();

    void PlaceObject() override;

    engine::Ref<WorldController> worldController;
    bool onboardAudio = false;  ///< The placement line waits for the first frame of the search.

private:
    void OnStart() override { Begin(); }
    bool IntroductionShown() override;
    void MarkIntroductionShown() override;
    void Introduced() override;
    void Searching() override;
};

using ARTapToPlace = Studio::ARTapToPlace;

/// Shows the current world's pin on the placement marker.
class ARPinSpriteSetter final : public engine::Component {
public:
    static void Describe(engine::Type<ARPinSpriteSetter>&) {}

private:
    void OnStart() override;
};

/// The studio's check screen, whose AR button leads to the camera question and whose other leads to the lobby.
class ARDetection final : public Studio::ARDetection {
public:
    static void Describe(engine::Type<ARDetection>& type);

    void GotoAR() override;
    void Goto3rdPerson() override;

    engine::Ref<engine::Button> thirdPersonButton;  ///< Read by nothing.
    engine::Ref<engine::ArSession> m_Session;       ///< Read by nothing.

private:
    void OnStart() override;
};

}  // namespace Portals
