/*
 * Registers the fields of the hazard, zone and pickable markers with the engine's type system,
 * each under a text name. Every Describe names its base first, so a derived marker also carries
 * what its base registers: a bumper has the bumper, moving-hazard and hitbox fields. The compiler
 * checks the member pointers but not the strings, so a new or renamed field must be kept in step
 * by hand here. Defaults live in the header, and no value is checked in these methods.
 */
#include "games/kart/world/markers/EditorHazards.h"

#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Transform.h"

namespace Zipwick {

// Most of these match HitboxHazard's constructor arguments. Its hitAnyway is not among them, so
// whoever builds the hazard has to choose it.
void EditorHitboxHazard::Describe(engine::Type<EditorHitboxHazard>& type) {
    type.Base<EditorStaticObject>()
        .Field("breakByVehicles", &EditorHitboxHazard::breakByVehicles)
        .Field("breakByMissiles", &EditorHitboxHazard::breakByMissiles)
        .Field("hitFx", &EditorHitboxHazard::hitFx)
        .Field("hfxTrackBundle", &EditorHitboxHazard::hfxTrackBundle)
        .Field("explodeFx", &EditorHitboxHazard::explodeFx)
        .Field("explodeSfx", &EditorHitboxHazard::explodeSfx)
        .Field("efxTrackBundle", &EditorHitboxHazard::efxTrackBundle)
        .Field("vehicleFx", &EditorHitboxHazard::vehicleFx)
        .Field("stdAnimator", &EditorHitboxHazard::stdAnimator);
}

// The spawners read `points.isCircuit` from this marker to decide whether the hazard they copy
// loops.
void EditorDynamicHazard::Describe(engine::Type<EditorDynamicHazard>& type) {
    type.Base<EditorHitboxHazard>()
        .Field("points", &EditorDynamicHazard::points)
        .Field("timeOffset", &EditorDynamicHazard::timeOffset)
        .Field("horizontalBySpeed", &EditorDynamicHazard::horizontalBySpeed)
        .Field("hitboxFx", &EditorDynamicHazard::hitboxFx)
        .Field("noHitboxFx", &EditorDynamicHazard::noHitboxFx)
        .Field("sfxLoop", &EditorDynamicHazard::sfxLoop);
}

// pushSide is a plain int, so a number outside its three choices passes through here; the code
// that reads it has to cope.
void EditorBumper::Describe(engine::Type<EditorBumper>& type) {
    type.Base<EditorDynamicHazard>()
        .Field("forcePush", &EditorBumper::forcePush)
        .Field("tumble", &EditorBumper::tumble)
        .Field("pushSide", &EditorBumper::pushSide);
}

// The spawner takes toSpawn by reference and destroys that marker once its template is built. It
// must therefore be set, and two spawners cannot share one marker. Nothing here keeps minTime at
// or below maxTime.
void EditorPeriodicSpawn::Describe(engine::Type<EditorPeriodicSpawn>& type) {
    type.Base<EditorStaticObject>()
        .Field("toSpawn", &EditorPeriodicSpawn::toSpawn)
        .Field("multipleSimultaneous", &EditorPeriodicSpawn::multipleSimultaneous)
        .Field("minTime", &EditorPeriodicSpawn::minTime)
        .Field("maxTime", &EditorPeriodicSpawn::maxTime);
}

// toSpawn is used up just as in EditorPeriodicSpawn. The three lap switches are separate fields,
// while TriggerSpawn holds an array counted from 0, so lap1 belongs at index 0.
void EditorTriggerSpawn::Describe(engine::Type<EditorTriggerSpawn>& type) {
    type.Base<EditorStaticObject>()
        .Field("toSpawn", &EditorTriggerSpawn::toSpawn)
        .Field("multipleSimultaneous", &EditorTriggerSpawn::multipleSimultaneous)
        .Field("lap1", &EditorTriggerSpawn::lap1)
        .Field("lap2", &EditorTriggerSpawn::lap2)
        .Field("lap3", &EditorTriggerSpawn::lap3)
        .Field("onlyFirstEachLap", &EditorTriggerSpawn::onlyFirstEachLap)
        .Field("sfxAppear", &EditorTriggerSpawn::sfxAppear);
}

// sMaxSpeedY starts at the largest float, so it sets no practical limit until a scene gives one.
void EditorRamp::Describe(engine::Type<EditorRamp>& type) {
    type.Base<EditorStaticObject>().Field("sAngle", &EditorRamp::sAngle).Field("sMaxSpeedY", &EditorRamp::sMaxSpeedY);
}

// The five numbers all start at 0, sTransitionTime included, so code that divides by it has to
// expect 0.
void EditorDynamicRamp::Describe(engine::Type<EditorDynamicRamp>& type) {
    type.Base<EditorStaticObject>()
        .Field("sIniAngle", &EditorDynamicRamp::sIniAngle)
        .Field("sEndAngle", &EditorDynamicRamp::sEndAngle)
        .Field("sTransitionTime", &EditorDynamicRamp::sTransitionTime)
        .Field("sSwitchTime", &EditorDynamicRamp::sSwitchTime)
        .Field("sTimeOffset", &EditorDynamicRamp::sTimeOffset)
        .Field("onIniAngle", &EditorDynamicRamp::onIniAngle);
}

// orientation is a bare int with no check on its range here.
void EditorWall::Describe(engine::Type<EditorWall>& type) {
    type.Base<EditorStaticObject>()
        .Field("sMiddleLength", &EditorWall::sMiddleLength)
        .Field("orientation", &EditorWall::orientation);
}

// Like the forward belt and the acceleration zone below, it has one number, 0 until set.
void EditorSideConveyor::Describe(engine::Type<EditorSideConveyor>& type) {
    type.Base<EditorStaticObject>().Field("pushSpeed", &EditorSideConveyor::pushSpeed);
}

void EditorFwdConveyor::Describe(engine::Type<EditorFwdConveyor>& type) {
    type.Base<EditorStaticObject>().Field("speed", &EditorFwdConveyor::speed);
}

void EditorAccelZone::Describe(engine::Type<EditorAccelZone>& type) {
    type.Base<EditorStaticObject>().Field("accel", &EditorAccelZone::accel);
}

// The defaults are neutral: a speed floor of 0, no acceleration and a gravity factor of 1.
void EditorSpeedZone::Describe(engine::Type<EditorSpeedZone>& type) {
    type.Base<EditorStaticObject>()
        .Field("speed", &EditorSpeedZone::speed)
        .Field("accel", &EditorSpeedZone::accel)
        .Field("gravityFactor", &EditorSpeedZone::gravityFactor);
}

void EditorFlyingZone::Describe(engine::Type<EditorFlyingZone>& type) {
    type.Base<EditorStaticObject>().Field("isContinue", &EditorFlyingZone::isContinue);
}

// An int, so a stretch can ask for whole loops only.
void EditorMoonTwist::Describe(engine::Type<EditorMoonTwist>& type) {
    type.Base<EditorStaticObject>().Field("sLoops", &EditorMoonTwist::sLoops);
}

// location and vfx are references that start out empty, so their readers must test them.
void EditorFxZone::Describe(engine::Type<EditorFxZone>& type) {
    type.Base<EditorStaticObject>()
        .Field("audioId", &EditorFxZone::audioId)
        .Field("variations", &EditorFxZone::variations)
        .Field("backgroundFade", &EditorFxZone::backgroundFade)
        .Field("isSpatial", &EditorFxZone::isSpatial)
        .Field("config", &EditorFxZone::config)
        .Field("location", &EditorFxZone::location)
        .Field("vfx", &EditorFxZone::vfx);
}

// Repeats the timetable fields of EditorDynamicHazard because it derives from EditorStaticObject
// directly and so has no hit or break settings. A change to those shared fields has to be made in
// both places.
void EditorDynamicPickable::Describe(engine::Type<EditorDynamicPickable>& type) {
    type.Base<EditorStaticObject>()
        .Field("pickableType", &EditorDynamicPickable::pickableType)
        .Field("points", &EditorDynamicPickable::points)
        .Field("timeOffset", &EditorDynamicPickable::timeOffset)
        .Field("horizontalBySpeed", &EditorDynamicPickable::horizontalBySpeed)
        .Field("sfxLoop", &EditorDynamicPickable::sfxLoop);
}

// Registered as an int rather than an enum, so other numbers than 0 and 1 are not turned away
// here.
void EditorHazardFloor::Describe(engine::Type<EditorHazardFloor>& type) {
    type.Base<EditorStaticObject>().Field("pathType", &EditorHazardFloor::pathType);
}

// An untouched pad has 10 for sSpeedY and 0 for sSpeedX.
void EditorJumper::Describe(engine::Type<EditorJumper>& type) {
    type.Base<EditorStaticObject>()
        .Field("sSpeedX", &EditorJumper::sSpeedX)
        .Field("sSpeedY", &EditorJumper::sSpeedY)
        .Field("sfxJump", &EditorJumper::sfxJump);
}

}  // namespace Zipwick
