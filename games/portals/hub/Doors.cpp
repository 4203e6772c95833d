/*
 * Opens the hub's doors as the camera nears, has the world behind a door made, and switches that
 * world between being seen through the doorway and being seen from inside. Trigger callbacks
 * record whether the camera is at a door and ask for the world, while the per-frame updates of the
 * two door kinds move the leaves from that flag and the camera's distance. The portal decides
 * separately, by the side of its plane the camera is on, how the inner world's materials test the
 * stencil. The last part places the two doors of the hub in their slots and keeps the current
 * world in step.
 */
#include "games/portals/hub/Doors.h"

#include <algorithm>
#include <cmath>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/hub/HubDoors.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/RenderState.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace Portals {

using namespace engine;

namespace {
// Compared with the cosine of half the angle between two rotations, so it stands for a gap of
// about 0.16 degrees.
constexpr float kNearlySame = 0.999999f;
constexpr float kOpenSeconds = 1;
constexpr float kCloseSeconds = 0.5f;
constexpr float kGlideCloseSpeed = 50;  ///< Units a second.

/// Turns `from` toward `to` by at most `step` degrees, landing on it once it is within the step.
Quat TurnTowards(Quat from, Quat to, float step) {
    // The absolute value is needed because a quaternion and its negative are the same rotation;
    // the cap at 1 keeps rounding from handing acos a value outside its range.
    const float dot = std::min(1.f, std::abs(Dot(from, to)));
    const float angle = 2 * std::acos(dot) * Math::kRadToDeg;
    // Returning here also keeps a zero angle out of the division below.
    if (dot > kNearlySame || angle == 0) return to;
    // A dot of 0.7071 means 90 degrees apart; with a step of 3 the slerp covers 3 / 90, a
    // thirtieth of the way. The cap at 1 stops it from overshooting.
    return Slerp(from, to, std::min(1.f, step / angle));
}

/// Asks for the world behind the door the first time only; the scene re-arms the trigger when the world goes.
bool AskForWorld(const Ref<HubWorldSpawnTrigger>& trigger) {
    if (!trigger || trigger->worldCreated) return false;
    trigger->worldCreated = true;
    trigger->CreateWorld();
    return true;
}
}  // namespace

void DoorOpen::Describe(Type<DoorOpen>& type) {
    type.Field("portalFX", &DoorOpen::portalFX)
        .Field("door", &DoorOpen::door)
        .Field("hwst", &DoorOpen::hwst)
        .Field("maxAjarDistance", &DoorOpen::maxAjarDistance)
        .Field("minAjarDistance", &DoorOpen::minAjarDistance)
        .Field("doorRotateSpeed", &DoorOpen::doorRotateSpeed)
        .Field("doorOpenPosition", &DoorOpen::doorOpenPosition)
        .Field("mod", &DoorOpen::mod);
}

// The closed pose is read before OnUpdate first turns the leaf, and each target is built from it,
// so turns don't add up.
void DoorOpen::OnStart() {
    mainCam = Camera::Main();
    if (door) closedDoorEulers = door->transform().eulerAngles();
}

void DoorOpen::OnTriggerEnter(Collider& other) {
    if (!IsCamera(other)) return;
    SetActive(portalFX, true);
    opened = true;
    AskForWorld(hwst);
}

void DoorOpen::OnTriggerExit(Collider& other) {
    if (IsCamera(other)) opened = false;
}

// Inside the trigger the door opens fully; within the band it stands ajar, and elsewhere it is
// closed. The limits themselves count as closed. With a closed z of 0, an opening of 90 and `mod`
// 10, a camera 2 away gives 90 - 20 = 70 degrees, so with such values the door opens wider as the
// camera comes closer.
Vec3 DoorOpen::TargetEulers(float distance) const {
    if (opened) return closedDoorEulers + doorOpenPosition;
    if (minAjarDistance < distance && distance < maxAjarDistance) {
        return closedDoorEulers + doorOpenPosition - Vec3{0, 0, mod * distance};
    }
    return closedDoorEulers;
}

void DoorOpen::OnUpdate() {
    if (!door) return;
    if (!mainCam) mainCam = Camera::Main();
    // Without a camera the distance is infinite, which falls outside any finite band and lets the
    // door close.
    const float distance =
        mainCam ? Distance(door->transform().position(), mainCam->transform().position()) : Math::kInfinity;
    Transform& leaf = door->transform();
    // `doorRotateSpeed` is in degrees a second; the frame time makes the turn independent of the
    // frame rate.
    leaf.SetRotation(
        TurnTowards(leaf.rotation(), Quat::Euler(TargetEulers(distance)), doorRotateSpeed * Time::Delta()));
}

void DoorOpenGlimmerline::Describe(Type<DoorOpenGlimmerline>& type) {
    type.Field("portalFX", &DoorOpenGlimmerline::portalFX)
        .Field("doorFrame", &DoorOpenGlimmerline::doorFrame)
        .Field("leftDoor", &DoorOpenGlimmerline::leftDoor)
        .Field("rightDoor", &DoorOpenGlimmerline::rightDoor)
        .Field("hwst", &DoorOpenGlimmerline::hwst)
        .Field("playAudio", &DoorOpenGlimmerline::playAudio)
        .Field("leftDoorOpenZ", &DoorOpenGlimmerline::leftDoorOpenZ)
        .Field("rightDoorOpenZ", &DoorOpenGlimmerline::rightDoorOpenZ)
        .Field("maxAjarDistance", &DoorOpenGlimmerline::maxAjarDistance)
        .Field("minAjarDistance", &DoorOpenGlimmerline::minAjarDistance)
        .Field("mod", &DoorOpenGlimmerline::mod);
}

DoorOpenGlimmerline::DoorOpenGlimmerline() : maxAjarDistance(CurrentEdition().slidingDoorReach) {}

// The scene must have the panels shut at this point, as their local z becomes the goal for
// closing.
void DoorOpenGlimmerline::OnStart() {
    mainCam = Camera::Main();
    if (leftDoor) leftDoorClosedZ = leftDoor->transform().localPosition().z;
    if (rightDoor) rightDoorClosedZ = rightDoor->transform().localPosition().z;
}

void DoorOpenGlimmerline::OnTriggerEnter(Collider& other) {
    if (!IsCamera(other)) return;
    SetActive(portalFX, true);
    opened = true;
    // In such an edition the door makes no sound and asks for no world here; Glide alone moves its
    // panels.
    if (CurrentEdition().glimmerDoorOnlyDecorates) return;
    if (playAudio) AudioManager::Instance().PlaySFX("sfx-door");
    // The panels are sent open only by the entry that makes the world. A later entry, while that
    // world stands, plays the sound and stops here.
    if (!AskForWorld(hwst)) return;
    if (leftDoor) UseDoor(*leftDoor, leftDoorOpenZ, kOpenSeconds);
    if (rightDoor) UseDoor(*rightDoor, rightDoorOpenZ, kOpenSeconds);
}

void DoorOpenGlimmerline::OnTriggerExit(Collider& other) {
    if (IsCamera(other)) opened = false;
}

void DoorOpenGlimmerline::OnUpdate() {
    // While the camera is in the trigger nothing here moves the panels, so the closing below can't
    // work against the opening.
    if (opened || !doorFrame) return;
    if (!mainCam) mainCam = Camera::Main();
    if (!mainCam) return;
    const float distance = Distance(doorFrame->transform().position(), mainCam->transform().position());
    if (CurrentEdition().glimmerDoorOnlyDecorates) {
        Glide(distance);
        return;
    }
    // In the band the panels are left as they are. Nearer or farther than that they are sent shut,
    // again on each frame until the camera returns to the band or the trigger.
    if (minAjarDistance < distance && distance < maxAjarDistance) return;
    if (leftDoor) UseDoor(*leftDoor, leftDoorClosedZ, kCloseSeconds);
    if (rightDoor) UseDoor(*rightDoor, rightDoorClosedZ, kCloseSeconds);
}

// Within the band the panels open faster the farther the camera is; outside it they close at a steady speed.
void DoorOpenGlimmerline::Glide(float distance) {
    const bool ajar = minAjarDistance < distance && distance < maxAjarDistance;
    // At distance 3 with `mod` 2 the panels open at 6 units a second, or 0.12 in a frame of 0.02
    // seconds; closing covers 1 unit in that frame.
    const float step = (ajar ? distance * mod : kGlideCloseSpeed) * Time::Delta();
    const auto move = [step](const Ref<SceneObject>& panel, float z) {
        if (!panel) return;
        const Vec3 at = panel->transform().localPosition();
        // The goal borrows the panel's present x and y, so it slides along z alone, and
        // MoveTowards stops at the goal however large the step.
        panel->transform().SetLocalPosition(MoveTowards(at, {at.x, at.y, z}, step));
    };
    move(leftDoor, ajar ? leftDoorOpenZ : leftDoorClosedZ);
    move(rightDoor, ajar ? rightDoorOpenZ : rightDoorClosedZ);
}

// The panel stands at its goal from the next frame on, and is held there while the animation runs.
void DoorOpenGlimmerline::UseDoor(SceneObject& panel, float targetZ, float duration) {
    const Ref<SceneObject> held = panel;
    // The callback keeps its own reference and checks it, as it runs on later frames when the
    // panel may be gone. It rereads x and y each time, so only z is held.
    Tween::Interval(panel, duration).OnUpdate({&panel, [held, targetZ] {
                                                   if (!held) return;
                                                   const Vec3 at = held->transform().localPosition();
                                                   held->transform().SetLocalPosition({at.x, at.y, targetZ});
                                               }});
}

void PortalController::Describe(Type<PortalController>& type) {
    type.Field("InnerWorld", &PortalController::InnerWorld)
        .Method("SetMaterials", &PortalController::SetMaterials)
        .Method("whileCameraColliding", &PortalController::whileCameraColliding);
}

// The camera is known from the first moment, for a portal made around a camera that is already in its trigger.
void PortalController::OnCreate() { cameraInUse = Camera::Main(); }

// Collects the materials once, so the inner world must be complete under `InnerWorld` by now;
// renderers added later are not switched. SetMaterials comes last because it works through that
// list.
void PortalController::OnStart() {
    if (!cameraInUse) cameraInUse = Camera::Main();
    if (InnerWorld) {
        for (const Ref<Renderer>& renderer : InnerWorld->GetComponentsInChildren<Renderer>()) {
            for (const Ref<Material>& material : renderer->materials()) materials.push_back(material);
        }
    }
    SetMaterials(false);
}

// Equal draws the world only where the stencil holds the reference value, as when looking in
// through the doorway; NotEqual draws it everywhere else, for a camera that has gone through.
void PortalController::SetMaterials(bool fullRender) {
    const int compare = static_cast<int>(fullRender ? Compare::NotEqual : Compare::Equal);
    for (const Ref<Material>& material : materials) {
        if (material) material->SetInt("_StencilComp", compare);
    }
}

bool PortalController::GetIsInFront() {
    if (!cameraInUse) return false;
    const Transform& camera = cameraInUse->transform();
    // Tests the centre of the near plane rather than the camera itself, since the picture begins
    // there. In an unscaled portal, a camera at z -0.05 looking along +z with a near plane of 0.1
    // gives 0.05 and already counts as in front. A point exactly on the plane does too.
    const Vec3 near = camera.position() + camera.forward() * cameraInUse->nearClipPlane;
    camPostionInPortalSpace = transform().InverseTransformPoint(near);
    return camPostionInPortalSpace.z >= 0;
}

bool PortalController::IsTheCamera(const Collider& other) const {
    // Compares the transforms' addresses, so the collider must sit on the camera's own object, not
    // on a child of it.
    return cameraInUse && &other.transform() == &cameraInUse->transform();
}

// Checks the side at once, so the materials are right from the first contact without waiting for
// another call.
void PortalController::OnTriggerEnter(Collider& other) {
    if (!IsTheCamera(other)) return;
    hasCollided = true;
    whileCameraColliding();
}

// Leaves `inOtherWorld` as it is: walking on into the world, away from the door, must not switch
// the materials back.
void PortalController::OnTriggerExit(Collider& other) {
    if (IsTheCamera(other)) hasCollided = false;
}

// The side of the door's plane that the camera is on decides, read afresh each time, rather than counted from the
// crossings seen: a frame can carry the camera most of a unit, so it may be past the plane by its first contact, and
// the world is made with the camera already in the portal.
void PortalController::whileCameraColliding() {
    if (!hasCollided) return;
    wasInFront = GetIsInFront();
    // An unchanged side ends here, so the materials are rewritten only on a real change.
    if (wasInFront == inOtherWorld) return;
    inOtherWorld = wasInFront;
    SetMaterials(inOtherWorld);
}

void ChangeDoor::Describe(Type<ChangeDoor>& type) {
    type.Field("worlds", &ChangeDoor::worlds)
        .Field("doorSlots", &ChangeDoor::doorSlots)
        .Field("doorGOs", &ChangeDoor::doorGOs)
        .Field("index", &ChangeDoor::index)
        .Method("MoveDoorsLeft", &ChangeDoor::MoveDoorsLeft)
        .Method("MoveDoorsRight", &ChangeDoor::MoveDoorsRight)
        .Method("HideDoors", &ChangeDoor::HideDoors);
}

// `at` throws on a number out of range, so the moves below need two doors and three slots. A null
// door or slot is passed over, and the door stays where it was.
void ChangeDoor::Place(int door, int slot) {
    const Ref<SceneObject> moved = doorGOs.at(static_cast<std::size_t>(door));
    const Ref<Transform> place = doorSlots.at(static_cast<std::size_t>(slot));
    if (!moved || !place) return;
    moved->transform().SetPosition(place->position());
    moved->transform().SetRotation(place->rotation());
}

// The middle slot, 1, holds the chosen door. Moving left puts door 1 there and door 0 in slot 0;
// moving right puts door 0 there and door 1 in slot 2. `index` and the current world follow that
// door, so `worlds` must be in the same order as `doorGOs`.
void ChangeDoor::MoveDoorsLeft() {
    Place(0, 0);
    Place(1, 1);
    index = 1;
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->currentWorld = worlds.at(1);
}

void ChangeDoor::MoveDoorsRight() {
    Place(0, 1);
    Place(1, 2);
    index = 0;
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->currentWorld = worlds.at(0);
}

// Hides the doors without touching `index` or the current world, so the choice outlasts them.
void ChangeDoor::HideDoors() {
    for (const Ref<SceneObject>& door : doorGOs) SetActive(door, false);
}

}  // namespace Portals
