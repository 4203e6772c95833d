#pragma once

#include <vector>

#include "games/portals/content/WorldData.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Portals {

class HubWorldSpawnTrigger;

/// A hinged door: it stands ajar as the camera comes near, swings open when the camera walks in, and the first time
/// asks the spawn trigger for the world behind it.
class DoorOpen final : public engine::Component {
public:
    static void Describe(engine::Type<DoorOpen>& type);

    /// The leaf's goal for a camera `distance` away, outside the door (`opened` false) or in it.
    engine::Vec3 TargetEulers(float distance) const;

    engine::Ref<engine::SceneObject> portalFX;
    engine::Ref<engine::SceneObject> door;
    engine::Ref<HubWorldSpawnTrigger> hwst;
    engine::Vec3 closedDoorEulers;
    float maxAjarDistance = 15;
    float minAjarDistance = 8.5f;
    bool opened = false;
    float doorRotateSpeed = 150;  ///< Degrees a second.
    engine::Vec3 doorOpenPosition{0, 0, 90};
    float mod = 5;  ///< Degrees of opening taken away per unit of distance in the ajar band.

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpdate() override;

    engine::Ref<engine::Camera> mainCam;
};

/// A door of two panels that slide apart when the camera walks in; the walk-in that makes the world opens them.
class DoorOpenGlimmerline final : public engine::Component {
public:
    static void Describe(engine::Type<DoorOpenGlimmerline>& type);

    DoorOpenGlimmerline();

    void UseDoor(engine::SceneObject& panel, float targetZ, float duration);
    /// The panels' motion for a door that only decorates, a camera `distance` away.
    void Glide(float distance);

    engine::Ref<engine::SceneObject> portalFX;
    engine::Ref<engine::SceneObject> doorFrame;
    engine::Ref<engine::SceneObject> leftDoor;
    engine::Ref<engine::SceneObject> rightDoor;
    engine::Ref<HubWorldSpawnTrigger> hwst;
    bool playAudio = false;
    float leftDoorClosedZ = 0;
    float rightDoorClosedZ = 0;
    float leftDoorOpenZ = -10;
    float rightDoorOpenZ = 11.8f;
    float maxAjarDistance;  ///< The edition's, where the scene sets none.
    float minAjarDistance = 8.5f;
    bool opened = false;
    float mod = 5;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpdate() override;

    engine::Ref<engine::Camera> mainCam;
};

/// Shows what lies behind a door through the door's opening only, while the camera is on the near side, and all
/// round once the camera has crossed the door's plane. Its materials test the stencil that the opening marks. The
/// portal faces into its world: the front of its plane is the world's side.
class PortalController final : public engine::Component {
public:
    static void Describe(engine::Type<PortalController>& type);

    /// Stencil test of the content: not equal (all round but the opening) or equal (through the opening only).
    void SetMaterials(bool fullRender);
    bool GetIsInFront();
    void whileCameraColliding();

    engine::Ref<engine::SceneObject> InnerWorld;
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Vec3 camPostionInPortalSpace;
    bool wasInFront = false;
    bool inOtherWorld = false;
    bool hasCollided = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { whileCameraColliding(); }
    void OnDestroy() override { SetMaterials(true); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsTheCamera(const engine::Collider& other) const;

    engine::Ref<engine::Camera> cameraInUse;
};

/// Places two doors on three slots and chooses the world of the door in the middle.
class ChangeDoor final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeDoor>& type);

    void MoveDoorsLeft();
    void MoveDoorsRight();
    void HideDoors();

    std::vector<engine::Ref<WorldData>> worlds;
    std::vector<engine::Ref<engine::Transform>> doorSlots;
    std::vector<engine::Ref<engine::SceneObject>> doorGOs;
    int index = 1;

private:
    void Place(int door, int slot);
};

}  // namespace Portals
