#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Image.h"

namespace Portals {

class InteractableController;
class ItemToViewController;
class PuckSlotController;
class SurpriseDelightController;
class WendleTapController;

/// The image in the middle of the screen: its look says whether the middle of the view rests on a target.
class Reticle final : public engine::Component {
public:
    static void Describe(engine::Type<Reticle>& type);

    void InitReticle();
    void SetUse(bool val);
    void DisableReticleUse() { canUse = false; }
    void EnableReticleUse() { canUse = true; }
    bool CanUse() const { return canUse; }
    void SetDetected();
    void SetUndetected();

    engine::Ref<engine::SceneObject> tapToCollectGO;  ///< Shown with the detected look.
    bool canUse = false;                              ///< While false, nothing aims and nothing fills.
    engine::Ref<engine::Image> reticleIMG;
    engine::Ref<engine::Sprite> reticleUndetected;
    engine::Ref<engine::Sprite> reticleDetected;
    float undetectedSize = 0;
    float detectedSize = 0;

private:
    void SetLook(const engine::Ref<engine::Sprite>& look, float size, bool detected);
};

/// The kinds of target that one fill activates together, in this order.
struct AimTargets {
    engine::Ref<InteractableController> ic;
    engine::Ref<SurpriseDelightController> sdc;
    engine::Ref<PuckSlotController> psc;
    engine::Ref<ItemToViewController> itvc;
    engine::Ref<WendleTapController> wtc;

    /// Activates the current target of every kind that has one.
    void ActivateAll() const;
};

/// The radial fill over the reticle: it counts the dwell on a target and, once full, activates every current target.
/// Only the scene starts it, by binding the raycaster's events to `isIncrementing`.
class ReticleFill final : public engine::Component {
public:
    static void Describe(engine::Type<ReticleFill>& type);

    void ResetReticleFill();
    /// Activates the current targets now, as a full fill does.
    void ActivateTargets();
    AimTargets targets() const { return {ic, sdc, psc, itvc, wtc}; }

    engine::Ref<Reticle> reticle;
    engine::Ref<InteractableController> ic;
    engine::Ref<SurpriseDelightController> sdc;
    engine::Ref<PuckSlotController> psc;
    engine::Ref<ItemToViewController> itvc;
    engine::Ref<WendleTapController> wtc;
    float incrementSpeed = 1;  ///< Fill units a second: one fill lasts 1 / incrementSpeed seconds.
    engine::Ref<engine::Image> indicatorIMG;
    bool isIncrementing = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// On the play camera: each frame a ray through the middle of the view for each kind of target, against its own
/// layers, tells each kind's controller what lies there.
class Raycaster final : public engine::Component {
public:
    static void Describe(engine::Type<Raycaster>& type);

    engine::Event<> OnInteracting;   ///< Every frame in which a usable target lies in the middle.
    engine::Event<> NotInteracting;  ///< When a target is lost.
    engine::Ref<InteractableController> ic;
    engine::Ref<SurpriseDelightController> sdc;
    engine::Ref<PuckSlotController> psc;
    engine::Ref<ItemToViewController> itvc;
    engine::Ref<WendleTapController> wtp;
    engine::Ref<Reticle> reticle;
    engine::LayerMask targetRayCastLayer = 0;
    engine::LayerMask glowLayer = 0;
    engine::LayerMask puckLayer = 0;
    engine::LayerMask itemLayer = 0;
    engine::LayerMask wendleLayer = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::SceneObject* Cast(engine::LayerMask layers) const;
    void AimSpots();
    void AimSurprises();
    void AimGlow();
    void AimPucks();
    void AimItems();
    void AimWendle();

    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::SceneObject>> glowers;
    engine::Ref<engine::SceneObject> lastGlower;
};

/// Lights up while the middle of the view rests on it, and sparkles now and then.
class Glower final : public engine::Component {
public:
    static void Describe(engine::Type<Glower>& type);

    void Show();
    void Hide();
    static float GetRandom();

    engine::Event<> OnShow;
    engine::Event<> OnHide;
    engine::Ref<engine::SceneObject> glowGO;
    engine::Ref<engine::SceneObject> sparkleGO;
    bool isShowing = false;
    bool sparkleOff = false;
    float playSparkleIn = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Portals
