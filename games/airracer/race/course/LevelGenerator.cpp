/*
 * Bends a course along a path by shifting its segments as they start. RandomPathGenerator hands
 * the LevelGenerator a path on creation, ahead of the segments' OnStart, where each looks up its
 * generator and asks PointAt for the shift at its own z. LevelDesignController also acts on
 * creation, since disabling a segment after its start would be too late.
 */
#include "games/airracer/race/course/LevelGenerator.h"

#include <fmt/format.h>

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/math/Math.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

void PathGenerator::Describe(engine::Type<PathGenerator>& type) { type.Field("points", &PathGenerator::points); }

Vec3 PathGenerator::PointAt(float z) const {
    if (points.empty()) return {0, 0, z};
    const auto next = std::ranges::lower_bound(points, z, {}, &Vec3::z);
    if (next == points.begin()) return points.front().WithZ(z);
    if (next == points.end()) return points.back().WithZ(z);
    const Vec3 previous = *(next - 1);
    // Here previous.z < z <= next->z, so the division is never by zero, even with duplicate
    // points. Between (0, 0, 0) and (20, 0, 100), z = 25 gives x = 5.
    return Lerp(previous, *next, Math::InverseLerp(previous.z, next->z, z));
}

void LevelSegment::OnStart() {
    const Ref<LevelGenerator> generator = object().GetComponentInParent<LevelGenerator>();
    if (!generator || !generator->pathGenerator) return;
    const Vec3 place = transform().position();
    // The path's z is dropped because place already holds it; adding it would double the segment's
    // distance.
    transform().SetPosition(place + generator->pathGenerator->PointAt(place.z).WithZ(0));
}

void RandomPathGenerator::Describe(engine::Type<RandomPathGenerator>& type) {
    type.Field("levelGenerator", &RandomPathGenerator::levelGenerator).Field("paths", &RandomPathGenerator::paths);
}

void RandomPathGenerator::OnCreate() { levelGenerator->pathGenerator = Random::Pick(paths); }

void LevelDesignController::OnCreate() {
    const std::vector<Ref<LevelSegment>> segments = FindComponents<LevelSegment>();
    Debug::Log(fmt::format("Removed the LevelSegment component from {} LevelSegments in the scene.", segments.size()));
    for (const Ref<LevelSegment>& segment : segments) segment->SetEnabled(false);
}

void LevelGenerator::Describe(engine::Type<LevelGenerator>& type) {
    type.Field("pathGenerator", &LevelGenerator::pathGenerator);
}

}  // namespace TQVarlowRacer
