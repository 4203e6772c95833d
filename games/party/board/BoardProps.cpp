/*
 * Props on the board that change state during play and must look the same after the scene is
 * loaded again. ChangeStatus flips a prop's flag and stores it in the layout; at the next load
 * SetInfo brings the flag back and Init turns it into a pose. The gate and the arrows build on
 * this, while the teleport sign only switches an animator flag and stores nothing.
 */
#include "games/party/board/BoardProps.h"

#include <algorithm>

#include "games/party/board/PartyBoardLayout.h"
#include "platform/core/Timer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kSignSpinSeconds = 10;

}  // namespace

void BoardProp::Describe(engine::Type<BoardProp>& type) {
    type.Field("m_propId", &BoardProp::m_propId).Field("m_active", &BoardProp::m_active);
}

void BoardProp::SetInfo(int id, bool active) {
    m_propId = id;
    m_active = active;
}

// With no layout the flag still flips, but only in this object.
void BoardProp::ChangeStatus() {
    m_active = !m_active;
    if (PartyBoardLayout* layout = PartyBoardLayout::instance()) layout->UpdatePropStatus(m_propId, m_active);
}

void BoardObstacleGate::Describe(engine::Type<BoardObstacleGate>& type) {
    type.Field("defaultLeft", &BoardObstacleGate::defaultLeft)
        .Field("isLeftOpen", &BoardObstacleGate::isLeftOpen)
        .Field("animator", &BoardObstacleGate::animator)
        .Method("ToggleArms", &BoardObstacleGate::ToggleArms);
}

// An active gate has been toggled away from its default, so the default is flipped first.
void BoardObstacleGate::Init() {
    if (m_active) defaultLeft = !defaultLeft;
    // Set to the opposite so that OpenArm does not return early. With defaultLeft true and the
    // gate active, defaultLeft becomes false, isLeftOpen starts true, and OpenArm(false) goes
    // through.
    isLeftOpen = !defaultLeft;
    OpenArm(defaultLeft);
}

void BoardObstacleGate::OpenArm(bool left) {
    if (isLeftOpen == left) return;
    // The animator's flag is the reverse of the arm that opens: opening the left arm sets "isLeft"
    // to false.
    if (animator) animator->SetBool("isLeft", !left);
    isLeftOpen = left;
}

void BoardObstacleGate::ToggleArms() {
    ChangeStatus();
    OpenArm(!isLeftOpen);
}

void BoardPropArrows::Describe(engine::Type<BoardPropArrows>& type) {
    type.Field("defaultLeft", &BoardPropArrows::defaultLeft)
        .Field("startEuler", &BoardPropArrows::startEuler)
        .Field("targetEuler", &BoardPropArrows::targetEuler)
        .Field("reverse", &BoardPropArrows::reverse)
        .Method("StartRotation", &BoardPropArrows::StartRotation);
}

// Both end poses are taken from the pose at creation, before Init may turn the object. With a y of
// 90 the target is 270 for defaultLeft, otherwise -90.
void BoardPropArrows::OnCreate() {
    startEuler = transform().localEulerAngles();
    targetEuler = startEuler;
    targetEuler.y += defaultLeft ? kHalfTurn : -kHalfTurn;
}

// Jumps to the turned pose without animation, as the turn was made before this load.
void BoardPropArrows::Init() {
    reverse = m_active;
    if (m_active) transform().SetLocalEulerAngles(targetEuler);
}

void BoardPropArrows::StartRotation() {
    // The flip comes first because the new status picks the direction: turning active goes from
    // start to target, turning inactive goes back.
    ChangeStatus();
    m_eulerA = m_active ? startEuler : targetEuler;
    m_eulerB = m_active ? targetEuler : startEuler;
    rotating = m_inAction = true;
    lerpT = 0;
}

// Takes milliseconds and completes the turn in one second. It blends the angles themselves, so the
// sign of the half turn decides which way round the arrows go.
void BoardPropArrows::Rotate(float dt) {
    if (!rotating) return;
    lerpT += dt / 1000;
    const float t = std::clamp(lerpT, 0.f, 1.f);
    transform().SetLocalEulerAngles(m_eulerA + (m_eulerB - m_eulerA) * t);
    // Both flags drop in the frame that reaches the end, after the clamped blend has set the exact
    // end pose.
    rotating = m_inAction = lerpT < 1;
}

void SignTeleportSpecialTile::Describe(engine::Type<SignTeleportSpecialTile>& type) {
    type.Field("m_animator", &SignTeleportSpecialTile::m_animator)
        .Method("RotateInTeleportation", &SignTeleportSpecialTile::RotateInTeleportation)
        .Method("StopRotation", &SignTeleportSpecialTile::StopRotation);
}

void SignTeleportSpecialTile::OnCreate() {
    if (!m_animator) m_animator = object().GetComponent<engine::Animator>();
    // The ten seconds run from creation, not from a call to RotateInTeleportation.
    engine::Timer::After(kSignSpinSeconds, {this, &SignTeleportSpecialTile::StopRotation}, "StopRotation");
}

void SignTeleportSpecialTile::RotateInTeleportation() {
    if (m_animator) m_animator->SetBool("SignRotation", true);
}

void SignTeleportSpecialTile::StopRotation() {
    if (m_animator) m_animator->SetBool("SignRotation", false);
}

}  // namespace QEL::PartyBoard
