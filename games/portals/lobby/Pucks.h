#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RawImage.h"

namespace Portals {

class CameraDolly;
class DoubleTapHandler;
class HubDoors;
class PuckSlot;

using PuckSlotInteractEvent = engine::Event<PuckSlot&>;

/// One of the two places beside the door where a puck rests; it can be aimed at, and rests 2 seconds after each use.
class PuckSlot final : public engine::Component {
public:
    static void Describe(engine::Type<PuckSlot>& type);

    void Activate();

    bool wasActivated = false;
    PuckSlotInteractEvent OnActivateComplete;

private:
    void OnDisable() override { wasActivated = false; }
    engine::Routine CoolDown();
};

/// The toggle between the Trophy Room's puck and World 1's: each press flips it and brings the next door.
class PuckHandler final : public engine::Component {
public:
    static void Describe(engine::Type<PuckHandler>& type);

    void DisableAllPucks();
    void HideAllPucks();
    void ShowTrophyRoomPuck();
    void ShowWorld1Puck();
    void EnablePuckInteraction();
    void PressPuck();

    engine::Ref<HubDoors> hubDoors;
    engine::Ref<engine::Collider> puckSlotCollider;
    engine::Ref<engine::SceneObject> trophyRoomPuck;
    engine::Ref<engine::SceneObject> world1Puck;
    bool isTrophyRoom = true;  ///< Which puck shows; it also chooses how deep the rig goes through the door.

private:
    void OnStart() override;
};

class PuckController;

/// Hands the slots' activations to the pucks: the left and right slots step the carousel, or the right one presses
/// the toggle where the hub has one.
class PuckSlotController final : public engine::Component {
public:
    static void Describe(engine::Type<PuckSlotController>& type);

    void InitPuckSlowController();
    void OnActivateComplete(PuckSlot& puckSlot);

    engine::Ref<PuckSlot> currentPuckSlot;  ///< The slot under the reticle.
    engine::Ref<PuckHandler> puckHandler;
    engine::Ref<PuckController> puckController;
};

/// The carousel of pucks, one a door: the two slots show the neighbours of the door in the hub.
class PuckController final : public engine::Component {
public:
    struct PuckIndexes {
        int leftIndex = 0;
        int rightIndex = 0;
    };

    static void Describe(engine::Type<PuckController>& type);

    void ChangePucks(int direction);
    void CycleDoors(int direction);
    void TrophyRoomAndVantorel();
    void SetTrophyRoomAndVantorelFromHubDoors();
    void ResetPuckLst();
    void JustVantorel();
    void HideAllPucks();
    void PopulatePuckMats();
    void EnablePuck();
    void DisablePuck();
    int UpdateIndex(int direction) const;
    PuckIndexes UpdatePuckIndexes(int direction);
    engine::Ref<engine::SceneObject> GetLeftParticleFX() const { return leftParticleFX; }
    engine::Ref<engine::SceneObject> GetRightParticleFX() const { return rightParticleFX; }
    void HideVantorelPuck() {}
    void ShowVantorelPuck() {}

    engine::Ref<HubDoors> hubDoors;
    engine::Ref<engine::SceneObject> leftSlot;
    engine::Ref<engine::SceneObject> rightSlot;
    engine::Ref<engine::SceneObject> leftParticleFX;
    engine::Ref<engine::SceneObject> rightParticleFX;
    engine::Ref<engine::Material> offLogoMat, onLogoMat, puckGeoOffMat;  ///< Read by nothing.
    std::vector<engine::Ref<engine::SceneObject>> puckLst;
    std::vector<engine::Ref<engine::SceneObject>> masterPuckLst;
    std::vector<engine::Ref<engine::Material>> puckGeoOnMats, puckAlbedoMats, puckLogoOnMats;
    int index = 0;
    int lastDir = 0;
    PuckIndexes puckIndexes;

private:
    void OnStart() override;
    engine::Ref<engine::SceneObject> Puck(int at) const;
    engine::Ref<engine::SceneObject> Body(int at) const;
    void SetSlotColliders(bool enabled) const;
    void Guide() const;
};

/// The lobby without AR: a tap on the screen becomes a ray into the hub. A slot steps the carousel (or the right one
/// presses the toggle), and a double tap on the door sends the camera rig through it, or back.
class LobbyController final : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<LobbyController>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void RaycastFromUIToWorld(float x, float y);

    engine::Ref<PuckController> puckController;
    engine::Ref<PuckHandler> puckHandler;
    engine::Ref<engine::RawImage> uiTapArea;
    engine::LayerMask lobbyLayerMask = ~engine::LayerMask{0};
    bool inLobby = true;
    int doorTaps = 0;
    float doorTapCooldown = 0.5f;  ///< Seconds left of the double-tap window.

private:
    void OnStart() override;
    void OnUpdate() override;
    void DoubleTapDoor();
    void BackBeforeTheDoor(CameraDolly& dolly);
    void BringBackAChildWhoWalkedOut();

    engine::Ref<engine::Camera> cam;
    engine::Ref<DoubleTapHandler> doubleTapHandler;
    int windowOpenedFrame = -1;  ///< The frame that heard the window's first tap.
};

}  // namespace Portals
