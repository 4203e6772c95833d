#pragma once

#include "platform/core/Ref.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace com::lantermoss::kestroar {

/// For components of which one serves all scenes.
namespace OnePerLaunch {

/// The one that serves, or one that a scene holds and that has not started yet, or else a copy of the template.
/// Absent if there is none of them. `T` is an `engine::Single<T>` whose first to start is kept.
template <class T>
engine::Ref<T> FindOrCreate(engine::Ref<engine::SceneObject> prefab) {
    if (const engine::Ref<T> kept = T::instance()) return kept;
    if (const engine::Ref<T> found = engine::FindComponent<T>()) return found;
    return prefab ? Clone(*prefab, {nullptr, engine::Vec3::Zero, engine::Quat::Identity}).GetComponent<T>() : nullptr;
}

}  // namespace OnePerLaunch

}  // namespace com::lantermoss::kestroar
