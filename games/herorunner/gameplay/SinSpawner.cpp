/*
 * Walks along a wave or line in small steps of z and marks a place whenever enough path length has
 * been covered, then fills the places with copies over several frames. OnCreate computes the
 * places before it starts Spawn, which reads them; the copies are remembered so that OnDestroy can
 * remove them.
 */
#include "games/herorunner/gameplay/SinSpawner.h"

#include <cmath>

#include "games/herorunner/level/LevelManager.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

void SinSpawner::Describe(engine::Type<SinSpawner>& type) {
    type.Field("prefab", &SinSpawner::prefab)
        .Field("direction", &SinSpawner::direction)
        .Field("reflection", &SinSpawner::reflection)
        .Field("amplitude", &SinSpawner::amplitude)
        .Field("stretch", &SinSpawner::stretch)
        .Field("amount", &SinSpawner::amount)
        .Field("distanceBetween", &SinSpawner::distanceBetween)
        .Field("gizmoSize", &SinSpawner::gizmoSize)
        .Field("gizmocolor", &SinSpawner::gizmocolor)
        .Method("CalculatePositions", &SinSpawner::CalculatePositions);
}

void SinSpawner::CalculatePositions() {
    positions.clear();
    sinSegments.clear();
    const float sign = reflection == Reflection::Positive ? 1.0f : -1.0f;
    float t = 0, sum = 0;
    engine::Vec3 previous;
    // The signed size lets an amount of zero or less end the loop at once, with no places.
    while (std::ssize(positions) < amount) {
        // With amplitude 5 and stretch 0.25 the first crest, 5 units, lies at z of about 6.28.
        const float wave = sign * amplitude * std::sin(t * stretch);
        const engine::Vec3 candidate = direction == Direction::HorizontalSin ? engine::Vec3{wave, 0, t}
                                       : direction == Direction::VerticalSin ? engine::Vec3{0, wave, t}
                                                                             : engine::Vec3{0, 0, t};
        // The first place needs no distance, so it falls on the spawner's own origin.
        const float threshold = positions.empty() ? 0.0f : distanceBetween;
        if (sum >= threshold) {
            // The place is taken one sample after the distance was reached.
            positions.push_back(candidate);
            // Here t stays put, so the next pass measures zero distance from this place. On a
            // straight line with a distance of 4 the places come at z of about 0, 4.01 and 8.02.
            sum = 0;
        } else {
            sum += engine::Distance(previous, candidate);
            t += PRECISION;
        }
        sinSegments.emplace_back(previous, candidate);
        previous = candidate;
    }
}

void SinSpawner::OnCreate() {
    // Without an authoring tool the places are worked out here, from the settings of the room's template.
    CalculatePositions();
    if (!LevelManager::Exists() || !LevelManager::Instance()->EndRoomSpawned()) StartRoutine(Spawn());
}

engine::Routine SinSpawner::Spawn() {
    for (const engine::Vec3& place : positions) {
        // Tested on each pass, since the routine sleeps between copies and the template may be
        // gone when it wakes.
        if (!prefab) co_return;
        // Turns a place from the spawner's frame into the world by rotation and position; its
        // scale is not applied.
        const engine::Vec3 at = transform().position() + transform().rotation() * place;
        engine::SceneObject& copy = engine::Clone(*prefab, engine::Placement{&transform(), at, engine::Quat{}});
        copy.SetActive(true);
        spawned.emplace_back(&copy);
        co_await engine::EndOfFrame();
    }
}

void SinSpawner::OnDestroy() {
    for (const engine::Ref<engine::SceneObject>& copy : spawned) {
        // Copies already destroyed in play leave an empty reference.
        if (copy) engine::Destroy(*copy);
    }
}

}  // namespace Kestro
