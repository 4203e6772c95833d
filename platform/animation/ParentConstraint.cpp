/*
 * Places its object at a weighted average of its sources in one pass, without adding up the
 * weights beforehand.
 */
#include "platform/animation/ParentConstraint.h"

namespace engine {
namespace {

constexpr int kAfterGameCode = 10'000;

}  // namespace

void ParentConstraint::Source::Describe(Type<Source>& type) {
    type.Field("transform", &Source::transform).Field("weight", &Source::weight).Field("offset", &Source::offset);
}

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
    type.Field("sources", &ParentConstraint::sources)
        .Field("followsRotation", &ParentConstraint::followsRotation)
        .RunOrder(kAfterGameCode);
}

void ParentConstraint::OnLateUpdate() {
    Vec3 position;
    Quat rotation;
    float total = 0;
    for (const Source& source : sources) {
        // Written as a negation so that a weight that is not a number is skipped too and cannot
        // spoil `total`.
        if (!source.transform || !(source.weight > 0)) continue;
        total += source.weight;
        const Quat turn = source.transform->rotation();
        // With weights 1 and 3 the first share is 1/1, which replaces the empty start value, and
        // the second is 3/4, leaving the first its quarter.
        position = Lerp(position, source.transform->position() + turn * source.offset, source.weight / total);
        rotation = Slerp(rotation, turn, source.weight / total);
    }
    if (total == 0) return;
    transform().SetPosition(position);
    if (followsRotation) transform().SetRotation(rotation);
}

}  // namespace engine
