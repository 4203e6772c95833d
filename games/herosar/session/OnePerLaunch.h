#pragma once

#include "platform/core/Ref.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace com::lantermoss::kestroar {

/// For components of which one serves all scenes.
namespace OnePerLaunch {

/// The one that exists, or else a copy of the template. Absent if there is neither.
template <class T>
engine::Ref<T> FindOrCreate(engine::Ref<engine::SceneObject> prefab) {
    if (const engine::Ref<T> found = engine::FindComponent<T>()) return found;
    return prefab ? Clone(*prefab, {nullptr, engine::Vec3::Zero, engine::Quat::Identity}).GetComponent<T>() : nullptr;
}

/// The first to start outlasts its scene; one that comes later destroys itself.
template <class T>
void KeepIfFirst(T& self) {
    if (engine::FindComponents<T>().size() < 2) {
        engine::Scenes::KeepAcrossLoads(self.object());
    } else {
        engine::DestroyNow(self.object());
    }
}

}  // namespace OnePerLaunch

}  // namespace com::lantermoss::kestroar
