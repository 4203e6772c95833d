/*
 * Poses a racer's car, driver and shadow at the finish through their animators. Starting looks up
 * the parts by name and records the seat's pose; each update then places the driver by the car's
 * animation state. The two trigger components pass their pose number on when they are enabled.
 * Parts may be missing, so each use checks its own.
 */
#include "games/kart/race/cutscenes/OutroVehicle.h"

#include "frameworks/pavo/util/Common.h"
#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr int kWinnersPose = 3;

engine::Ref<engine::SceneObject> Part(const engine::SceneObject& model, std::string_view name) {
    const auto found = Pavo::Common::FindChild(model.transform(), name);
    return found ? engine::Ref<engine::SceneObject>(found->object()) : nullptr;
}

engine::Ref<engine::Animator> AnimatorOf(const engine::Ref<engine::SceneObject>& part) {
    return part ? part->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// SetCarAnim is overloaded, so each cast picks the version to register; both go under the same
// name.
void OutroVehicle::Describe(engine::Type<OutroVehicle>& type) {
    type.Method("SetCarAnim", static_cast<void (OutroVehicle::*)()>(&OutroVehicle::SetCarAnim))
        .Method("SetCarAnim", static_cast<void (OutroVehicle::*)(int)>(&OutroVehicle::SetCarAnim))
        .Method("SetCharAnim", &OutroVehicle::SetCharAnim)
        .Method("SetOutCharacter", &OutroVehicle::SetOutCharacter);
}

void OutroVehicle::OnStart() {
    charBone = Part(object(), "Char");
    charModel = Part(object(), "charModel");
    car = GetComponent<engine::Animator>();
    character = AnimatorOf(charModel);
    shadow = AnimatorOf(Part(object(), "Shadow"));
    // The pose recorded is that of the seat, not of the driver's model, before the updates here
    // begin to follow it.
    if (charBone) {
        startPosition = charBone->transform().position();
        startRotation = charBone->transform().rotation();
    }
}

// While the car stands or brakes the driver sits on its seat, which the car's animation moves.
void OutroVehicle::OnUpdate() {
    // The state is read anew every frame, so the driver follows the car's transitions without
    // being told. Its pose is written in both branches, which overrides any other placing of the
    // model, also after SetOutCharacter has changed its parent.
    if (!car || !charModel || !charBone) return;
    const std::string state = car->CurrentState(0).name;
    engine::Transform& driver = charModel->transform();
    if (state == "Stand" || state == "Break") {
        driver.SetPosition(charBone->transform().position());
        driver.SetRotation(charBone->transform().rotation());
    } else {
        driver.SetPosition(startPosition);
        driver.SetRotation(startRotation);
    }
}

void OutroVehicle::SetCarAnim() {
    if (car) car->SetTrigger("Brake");
}

void OutroVehicle::SetCarAnim(int animation) {
    if (car) car->SetInteger("Animation", animation);
}

void OutroVehicle::SetCharAnim(int animation) {
    if (character) character->SetInteger("Animation", animation);
    // The shadow has its own animator and is triggered even if the driver's is absent.
    if (animation == kWinnersPose && shadow) shadow->SetTrigger("Win");
}

// Moves the driver two levels above "Car", to the parent of the car's parent, so that it no longer
// moves with that holder. Keeping the world pose avoids a jump at the change. If any link of the
// chain is missing, the driver stays where it is.
void OutroVehicle::SetOutCharacter() {
    if (!charModel) return;
    const auto carPart = Part(object(), "Car");
    const engine::Ref<engine::Transform> holder = carPart ? carPart->transform().parent() : nullptr;
    if (const engine::Ref<engine::Transform> stage = holder ? holder->parent() : nullptr) {
        charModel->transform().SetParent(*stage, engine::Keep::World);
    }
}

void OutroVehicleTrigger::Describe(engine::Type<OutroVehicleTrigger>& type) {
    type.Field("anim", &OutroVehicleTrigger::anim).Field("outroVehicle", &OutroVehicleTrigger::outroVehicle);
}

void OutroVehicleTrigger::OnEnable() {
    if (!outroVehicle) return;
    // The first call fires the brake trigger, the second sets the number of the pose; neither does
    // the other's work.
    outroVehicle->SetCarAnim();
    outroVehicle->SetCarAnim(anim);
}

void OutroCharTrigger::Describe(engine::Type<OutroCharTrigger>& type) {
    type.Field("anim", &OutroCharTrigger::anim).Field("outroVehicle", &OutroCharTrigger::outroVehicle);
}

void OutroCharTrigger::OnEnable() {
    // One call is enough here, since SetCharAnim also triggers the shadow when `anim` is 3.
    if (outroVehicle) outroVehicle->SetCharAnim(anim);
}

}  // namespace Zipwick
