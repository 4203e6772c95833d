/*
 * Holds the bend of the track and lets tweens change one axis of it at a time. The axes are
 * published as named properties, which `TweenAxis` hands to the tweener by name, and the tweener
 * writes through them as `OnUpdate` advances it.
 */
#include "games/flyingrunner/effects/OffsetManager.h"

#include "platform/core/Time.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

void OffsetManager::Describe(Type<OffsetManager>& type) {
    type.Field("offset", &OffsetManager::offset).Field("distance", &OffsetManager::distance);
    const auto describeAxis = [&](const char* name, float Vec3::* axis) {
        // The setter writes one component and leaves the other two alone. The names must match
        // those passed by `TweenX`, `TweenY` and `TweenZ`.
        type.DerivedProperty(
            name, [axis](OffsetManager& self) { return self.offset.*axis; },
            [axis](OffsetManager& self, float value) { self.offset.*axis = value; });
    };
    describeAxis("offsetX", &Vec3::x);
    describeAxis("offsetY", &Vec3::y);
    describeAxis("offsetZ", &Vec3::z);
}

void OffsetManager::OnUpdate() { tweener.Update(Time::Delta()); }

QZV::TweenStep& OffsetManager::TweenAxis(const char* axis, float value, float time, float delay) {
    return tweener.Tween({this, time, QZV::Ease::Linear, delay}, {{axis, value}});
}

}  // namespace Jetvane
