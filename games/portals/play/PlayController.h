#pragma once

#include <vector>

#include "frameworks/studio/play/PlayController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace Portals {

class HelpNavigation;
class InteractableController;
class Reticle;
class ReticleFill;
class SurpriseDelightController;
class WendleController;

/// The mark on the root of every world template; the play controller keeps the one of the hub in play.
class WorldController final : public engine::Component {
public:
    static void Describe(engine::Type<WorldController>&) {}
};

/// The play scene's controller: it decides between AR play and play on the screen's stage, makes the hub world
/// without AR, accepts the world placed in AR, shows and hides the play UI, and goes back home after a long absence.
class PlayController final : public Studio::PlayController, public engine::Single<PlayController> {
public:
    static void Describe(engine::Type<PlayController>& type);

    /// The latest play scene's controller.
    static engine::Ref<PlayController> Instance() { return instance(); }

    void CancelARMode() override;
    void AddWorld();
    void PlaceARWorld(WorldController& world);
    void EnableUI();
    void ShowHowToPlay();
    void AllowReticle();
    void DisallowReticle();
    void AllowReticleFromWendle();
    void ResetWendleRepeating();
    void CreateWorldObjects();
    void ShowWorldUI(bool) {}
    void HideItemTray();
    void ShowPlayableWorldUI(bool val);
    void LeavingWorldCleanup();
    void ReturnHome();
    void ReturnLobby();

    // Set by scenes and read by nothing: kept so that those scenes load as they are.
    engine::Ref<engine::SceneObject> objectToPlace;
    engine::Ref<engine::SceneObject> mainUICanvas;
    engine::Ref<engine::SceneObject> arPlacementObject;
    std::vector<engine::Ref<engine::SceneObject>> worldSpawnedUI;

    engine::Ref<engine::SceneObject> ar;  ///< The AR set-up and its placement, woken only when AR is there.
    engine::Ref<engine::SceneObject> uiBackgroundBlocker;
    engine::Ref<engine::SceneObject> nonArLand;
    engine::Ref<Reticle> reticle;
    engine::Ref<ReticleFill> reticleFill;
    engine::Ref<InteractableController> ic;
    engine::Ref<SurpriseDelightController> sdc;
    engine::Ref<engine::SceneObject> pauseBtnGO;
    engine::Ref<engine::SceneObject> itemTrayGO;
    engine::Ref<engine::SceneObject> roundOverGO;
    engine::Ref<engine::SceneObject> doorsIcon;
    engine::Ref<engine::SceneObject> joysticks;
    engine::Ref<engine::SceneObject> nonArHelpGO;
    engine::Ref<engine::SceneObject> arHelpGO;
    engine::Ref<WendleController> wendleController;
    engine::Ref<WorldController> worldController;

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadHome() override;
    engine::Routine StartPlay();
    void SetReticleShown(bool shown);
};

/// One help panel, AR or not: it opens on its first page and slides away when closed.
class NonArPanelHelper final : public engine::Component {
public:
    static void Describe(engine::Type<NonArPanelHelper>& type);

    void InitNonArHelpPanel();
    void Reset();
    void Return();

    engine::Ref<HelpNavigation> helpNavigation;
    engine::Ref<engine::SceneObject> panelModal;
    engine::Ref<engine::SceneObject> returnBtn;
    engine::Ref<engine::SceneObject> bgFillGO;
    engine::Ref<WendleController> wendleController;
    engine::Ref<engine::SceneObject> fullScreenBtn;
};

/// A test camera for the desktop: the arrow keys move it, Q and E turn it.
class CameraController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraController>& type);

    float turnSpeed = 2;  ///< Degrees a frame.

private:
    void OnUpdate() override;
};

}  // namespace Portals
