/*
 * Passes the stored name to the engine's scene registry on every call and keeps no scene handle,
 * so each answer depends on what is loaded at that moment.
 */
#include "frameworks/vyk/core/SceneValue.h"

namespace VYK {

std::shared_ptr<engine::SceneLoad> SceneValue::LoadAsync(engine::LoadMode mode) const {
    return engine::Scenes::LoadAsync(Name(), mode);
}

std::shared_ptr<engine::Operation> SceneValue::UnloadAsync() const {
    const engine::Ref<engine::Scene> scene = engine::Scenes::Find(Name());
    return scene ? engine::Scenes::UnloadAsync(scene) : nullptr;
}

bool SceneValue::IsLoaded() const {
    const engine::Ref<engine::Scene> scene = engine::Scenes::Find(Name());
    return scene && scene->IsLoaded();
}

}  // namespace VYK
