/*
 * Small scene components that sort, bob, turn, show, hide, copy or pick objects. Those that work
 * by frame do so in OnUpdate, and the others wait for a call to Trigger or Randomize. They share
 * no state with one another; AutoUpdateSortingLayer alone reaches into the enemies, to learn
 * whether its object is moving.
 */
#include "games/lanedefence/effects/SmallBehaviours.h"

#include <cmath>

#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyThrower.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

constexpr float kTopOrder = 250;       // The order at the world's origin...
constexpr float kOrdersPerUnit = 100;  // ...and how many fewer for each unit higher.

}  // namespace

void AutoUpdateSortingLayer::Describe(engine::Type<AutoUpdateSortingLayer>& type) {
    type.Field("_originalValue", &AutoUpdateSortingLayer::_originalValue);
}

int AutoUpdateSortingLayer::OrderAt(int originalValue, float worldY) {
    // With an original value of 3, height 0 gives 253 and height 1.5 gives 3 + 250 - 150 = 103.
    // Above 2.5 the height part turns negative. Rounding up makes a fraction such as 216.7 into
    // 217.
    return originalValue + static_cast<int>(std::ceil(kTopOrder - kOrdersPerUnit * worldY));
}

void AutoUpdateSortingLayer::OnStart() {
    if (!_spriteSortableLayer) _spriteSortableLayer = object().GetComponentInChildren<BaseCustomSortingLayer>();
}

// A thrower found by the parent search counts as moving at all times, and an enemy only while its
// movement is enabled. With neither, the order is left as it was last set.
bool AutoUpdateSortingLayer::IsMoving() const {
    if (object().GetComponentInParent<EnemyThrower>()) return true;
    const engine::Ref<EnemyActor> enemy = object().GetComponentInParent<EnemyActor>();
    return enemy && enemy->isMovementEnabled();
}

void AutoUpdateSortingLayer::OnUpdate() {
    if (!_spriteSortableLayer || !IsMoving()) return;
    _spriteSortableLayer->Sort(OrderAt(_originalValue, transform().position().y));
}

void AutoFloat::Describe(engine::Type<AutoFloat>& type) {
    type.Field("_offset", &AutoFloat::_offset).Field("_rate", &AutoFloat::_rate);
}

void AutoFloat::OnUpdate() {
    // The sine runs from -1 to 1, so an offset of 0 and a rate of 0.1 move the object between -0.1
    // and 0.1, once in about 6.3 seconds. All three coordinates are written, so any other local
    // position is lost.
    transform().SetLocalPosition({0, _offset + std::sin(engine::Time::UnscaledNow()) * _rate, 0});
}

void AutoRotate::Describe(engine::Type<AutoRotate>& type) { type.Field("_rotateValue", &AutoRotate::_rotateValue); }

void AutoRotate::OnUpdate() {
    // The step is not scaled by frame time: a value of 1 turns 60 degrees a second at 60 frames a
    // second.
    transform().SetEulerAngles(transform().eulerAngles() + engine::Vec3{0, 0, _rotateValue});
}

void ActivateTarget::Describe(engine::Type<ActivateTarget>& type) {
    type.Field("_target", &ActivateTarget::_target).Method("Trigger", &ActivateTarget::Trigger);
}

void ActivateTarget::Trigger() {
    if (_target) _target->SetActive(true);
}

void DeactivateTarget::Describe(engine::Type<DeactivateTarget>& type) {
    type.Field("_target", &DeactivateTarget::_target).Method("Trigger", &DeactivateTarget::Trigger);
}

void DeactivateTarget::Trigger() {
    if (_target) _target->SetActive(false);
}

void TriggerObjectCreate::Describe(engine::Type<TriggerObjectCreate>& type) {
    type.Field("_target", &TriggerObjectCreate::_target).Method("Trigger", &TriggerObjectCreate::Trigger);
}

void TriggerObjectCreate::Trigger() {
    if (_target) engine::Clone(*_target, {.position = transform().position(), .rotation = engine::Quat::Identity});
}

void RandomizeObjectChildren::Describe(engine::Type<RandomizeObjectChildren>& type) {
    type.Method("Randomize", &RandomizeObjectChildren::Randomize);
}

void RandomizeObjectChildren::Randomize() {
    const int count = transform().ChildCount();
    // All are hidden first, so that exactly one is left showing whichever was active before, even
    // if the same child is drawn again.
    for (int index = 0; index < count; ++index) transform().Child(index).object().SetActive(false);
    // With no children there is nothing to draw from, so the draw is skipped.
    if (count > 0) transform().Child(draws.Range(0, count)).object().SetActive(true);
}

}  // namespace Wobbletons
