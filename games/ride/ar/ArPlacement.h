#pragma once

#include "frameworks/studio/ar/ArPlacing.h"
#include "frameworks/studio/ar/ArTapToPlace.h"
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

/// The studio's placement, which puts the chosen world and its vehicle where the child taps, then asks for its size.
class ARTapToPlaceObject final : public Studio::ARTapToPlaceObject {
public:
    static void Describe(engine::Type<ARTapToPlaceObject>& type);

    ARTapToPlaceObject();

    void PlaceObject() override;
    void ShowARScaleModal();
    void OnARScaleSubmit();

    engine::Ref<ARScaleModal> aRScaleModal;
    engine::Ref<OffScreenDirectionIndicator> offScreenDirectionIndicator;
    engine::Ref<WorldController> worldController;
    engine::Ref<VehicleController> vehicleController;

private:
    void OnEnable() override;
    bool IntroductionShown() override;
    void MarkIntroductionShown() override;
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
