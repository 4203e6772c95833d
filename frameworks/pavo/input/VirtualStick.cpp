/*
 * Drives an on-screen stick made of a base clip and a pointer clip on one canvas. OnPress claims a
 * pointer, OnMove turns its way from the press into force and angle, and OnRelease reports and
 * resets. The callbacks start only once the drag leaves the dead zone, so a press that stays
 * within it goes unreported.
 */
#include "frameworks/pavo/input/VirtualStick.h"

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/kinetra/SAnimation.h"

namespace Pavo {

VirtualStick::VirtualStick(DisplayObject& canvas, float maxForce, float x, float y)
    : maxForce(maxForce),
      x(x),
      y(y),
      canvas(canvas),
      clipBase(AppResources::GetAnimation("mcUIStickBase")),
      clipPointer(AppResources::GetAnimation("mcUIStickPointer")) {
    for (SAnimation* clip : {&*clipBase, &*clipPointer}) {
        clip->SetRaycastTarget(true);
        canvas.AddChild(*clip);
    }
    UpdatePositions();
}

void VirtualStick::UpdatePositions() {
    if (clipBase) clipBase->SetPosition(x, y);
    if (clipPointer) clipPointer->SetPosition(x, y);
}

void VirtualStick::SetVisible(bool visible) {
    if (canvas) canvas->SetVisible(visible);
}

void VirtualStick::ResetStick() {
    waitingExitDeadZone = false;
    touchId.reset();
    force = forceX = forceY = 0;
    angle = oldAngle = preOldAngle = deltaAngle = 0;
    pressPos = {};
    PlacePointer();
}

void VirtualStick::Free() {
    onPress = onRelease = onChange = nullptr;
    for (engine::Owned<SAnimation>* clip : {&clipBase, &clipPointer}) {
        if (!*clip) continue;
        if (canvas) canvas->RemoveChild(**clip);
        (*clip)->Free();
        clip->Reset();
    }
    canvas = nullptr;
}

void VirtualStick::OnPress(engine::Vec2 position, int pointer) {
    // One pointer at a time: others are ignored until touchId is reset.
    if (touchId) return;
    touchId = pointer;
    pressPos = position;
    waitingExitDeadZone = true;
}

void VirtualStick::OnMove(engine::Vec2 position, int pointer) {
    if (touchId != pointer) return;
    const engine::Vec2 drag = position - pressPos;
    // A maxForce of 0 or less means no dead zone, and also no limit in Deflect.
    if (maxForce > 0 && drag.Length() / maxForce < DEADZONE_FORCE_RATIO) return;

    if (std::exchange(waitingExitDeadZone, false)) {
        if (clipBase) clipBase->SetVisible(true);
        if (clipPointer) clipPointer->SetVisible(true);
        onPress(position);
    }
    Deflect(drag);
    onChange(position);
}

void VirtualStick::OnRelease(engine::Vec2 position, int pointer) {
    if (touchId != pointer) return;
    touchId.reset();
    if (std::exchange(waitingExitDeadZone, false)) return;
    onRelease(position);
    // Reset after the callback, which can thus still read the last force and angle.
    ResetStick();
}

void VirtualStick::Deflect(engine::Vec2 drag) {
    preOldAngle = std::exchange(oldAngle, angle);
    angle = std::atan2(drag.y, drag.x);
    deltaAngle = angle - preOldAngle;

    // With maxForce 50, a drag of (60, 80) is 100 long and is cut to 50, giving forceX 30 and
    // forceY 40.
    force = maxForce > 0 ? std::min(drag.Length(), maxForce) : drag.Length();
    forceX = std::cos(angle) * force;
    forceY = std::sin(angle) * force;
    PlacePointer();
}

void VirtualStick::PlacePointer() {
    // A positive forceY lowers the clip's y: a stick at y 200 with forceY 40 puts the pointer at
    // 160.
    if (clipPointer) clipPointer->SetPosition(x + forceX, y - forceY);
}

}  // namespace Pavo
