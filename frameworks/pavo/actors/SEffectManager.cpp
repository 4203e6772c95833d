/*
 * Keeps a list of effects, steps them, and frees those that have marked themselves finished.
 * `Update` empties slots during its walk and removes them only at the end, so the indices stay
 * valid. Clones made from templates never enter the list.
 */
#include "frameworks/pavo/actors/SEffectManager.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Pavo {

using engine::Ref;
using engine::SceneObject;

Ref<SEffect> SEffectManager::Add(std::string nameClip, float x, float y, Ref<SceneObject> canvas, int loop,
                                 SEffect::CallbackEnd onEndAnimation) {
    engine::Owned<SEffect> effect =
        engine::MakeOwned<SEffect>(std::move(nameClip), x, y, canvas ? canvas : m_canvas, loop);
    effect->onEndAnimation = std::move(onEndAnimation);
    return m_effects.emplace_back(std::move(effect));
}

// The count taken at the start leaves added effects for the next pass; the test against the
// current size ends the walk after `Free`.
void SEffectManager::Update(float dt) {
    // By index: a callback may add effects, or free them all.
    for (std::size_t i = 0, count = m_effects.size(); i < count && i < m_effects.size(); ++i) {
        if (m_effects[i]->isAwaitingDelete) {
            // The slot is emptied before the call, so a nested `Free` of the manager skips this
            // effect.
            std::exchange(m_effects[i], nullptr)->Free();
        } else {
            m_effects[i]->Update(dt);
        }
    }
    std::erase_if(m_effects, [](const engine::Owned<SEffect>& effect) { return !effect; });
}

void SEffectManager::Free() {
    // The list is taken out first, so the manager is already empty while its effects are freed.
    // Null slots occur when `Update` is still walking.
    for (const engine::Owned<SEffect>& effect : std::exchange(m_effects, {})) {
        if (effect) effect->Free();
    }
    m_canvas = nullptr;
}

Ref<SceneObject> SEffectManager::CloneTemplate(std::string_view fxName, engine::Vec3 position, SceneObject& container,
                                               std::optional<engine::Vec3> localScale) {
    const Ref<SceneObject> original = AssetManager::Load<SceneObject>(AssetType::GAME_COMMON, fxName);
    if (!original) {
        AppLog::Error(fmt::format("SEffectManager::CreateOrvantEffect() - Effect [{}] not found.",
                                  engine::Strings::Excerpt(fxName)));
        return nullptr;
    }
    engine::Transform& place = engine::Clone(*original).transform();
    // Rotation and scale keep their world values under the new parent; the position is then set
    // relative to the container, and so is the scale if one is given.
    place.SetParent(container.transform(), engine::Keep::World);
    place.SetLocalPosition(position);
    if (localScale) place.SetLocalScale(*localScale);
    return place.object();
}

}  // namespace Pavo
