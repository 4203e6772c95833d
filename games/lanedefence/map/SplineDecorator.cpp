/*
 * Lines a spline with evenly spaced markers that show how far the player has come. A new progress
 * rebuilds the whole row: the old children are destroyed, then clones of the complete or
 * incomplete design are placed along the path.
 */
#include "games/lanedefence/map/SplineDecorator.h"

#include "platform/core/Bounds.h"
#include "platform/core/math/Quat.h"
#include "platform/geometry/BezierSpline.h"

namespace Wobbletons {
namespace {

constexpr int kMostMarkers = 500;  ///< Along the saga's whole path: a few for each level's stretch.

}  // namespace

void SplineDecorator::Describe(engine::Type<SplineDecorator>& type) {
    type.Field("spline", &SplineDecorator::spline)
        .Field("frequency", &SplineDecorator::frequency)
        .Field("lookForward", &SplineDecorator::lookForward)
        .Field("_completeMarker", &SplineDecorator::_completeMarker)
        .Field("_incompleteMarker", &SplineDecorator::_incompleteMarker)
        .Field("_currentProgress", &SplineDecorator::_currentProgress)
        .Method("UpdateLineMarkers", &SplineDecorator::UpdateLineMarkers);
}

void SplineDecorator::SetCurrentProgress(int progress) {
    _currentProgress = progress;
    isDirty = true;
    UpdateLineMarkers();
}

void SplineDecorator::UpdateLineMarkers() {
    // Clears every child, whatever its origin, and does so before the check below, so a frequency
    // under 1 or a missing spline leaves the path empty.
    for (const engine::Ref<engine::Transform>& child : transform().Children()) engine::DestroyNow(child->object());
    if (frequency < 1 || !spline) return;
    engine::Bounded(frequency, 1, kMostMarkers, Path(), "frequency");
    // On an open path the last marker sits on the end: 5 markers stand 0.25 apart. A loop ends
    // where it starts, so 5 stand 0.2 apart and none doubles the first. A single marker avoids
    // dividing by zero.
    const float step = 1.f / static_cast<float>(spline->loop || frequency == 1 ? frequency : frequency - 1);
    const int stretches = (spline->ControlPointCount() - 1) / kPointsPerStretch;
    for (int index = 0; index < frequency; ++index) {
        const float along = step * static_cast<float>(index);
        // With 4 stretches and a progress of 2, the marker at 0.5 is complete and the one at 0.75
        // is not.
        const bool complete = along * static_cast<float>(stretches) <= static_cast<float>(_currentProgress);
        const engine::Ref<engine::SceneObject>& design = complete ? _completeMarker : _incompleteMarker;
        if (!design) continue;
        engine::Placement placement{.parent = transform(), .position = spline->GetPoint(along)};
        if (lookForward) placement.rotation = engine::Quat::LookRotation(spline->GetDirection(along));
        engine::Clone(*design, placement);
    }
}

}  // namespace Wobbletons
