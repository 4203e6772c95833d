/*
 * Keeps one list entry for each property that could be bound and moves them all on Update. Start
 * takes the property's present value as its origin, and Update applies the wave as an offset to
 * that origin. Stop removes the entries of one target.
 */
#include "frameworks/qzv/tween/CurveTracker.h"

#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace QZV {

void CurveTracker::Start(engine::Object& target, float rate, float amp, TYPE type,
                         const std::vector<std::string>& properties) {
    for (const std::string& name : properties) {
        if (auto property = PropertyReference::Bind(target, name)) {
            property->SetOrigin();
            curves.push_back({*property, type, rate, amp});
        } else {
            Debug::Log("[SinTracker](start) Can't find property '" + engine::Strings::Excerpt(name) + "' on object '" +
                       target.Path() + "'");
        }
    }
}

void CurveTracker::Update(float dt) {
    // A target may have gone since the last call, so its curves are dropped before anything is
    // written to it.
    std::erase_if(curves, [](const PropertyCurve& curve) { return !curve.property.target(); });
    for (PropertyCurve& curve : curves) {
        // Folding the phase into one turn keeps it small, so a long-running curve doesn't lose
        // float precision.
        curve.phase = std::fmod(curve.phase + curve.rate * dt, 2 * engine::Math::kPi);
        const float wave = curve.type == TYPE::SIN ? std::sin(curve.phase) : std::cos(curve.phase);
        curve.property.ApplyOffset(wave * curve.amp);
    }
}

void CurveTracker::Stop(const engine::Object& target) {
    std::erase_if(curves, [&](const PropertyCurve& curve) { return curve.property.target() == &target; });
}

}  // namespace QZV
