#pragma once

#include "frameworks/pavo/actors/SEffect.h"

namespace Pavo {

/// Owns effects, steps them in the order in which they came, and frees each in the pass after it has finished.
///
///     effects->Add("fx_sparkle", x, y);
class SEffectManager final : public engine::Object {
public:
    explicit SEffectManager(engine::Ref<engine::SceneObject> canvas) : m_canvas(canvas) {}

    /// Without a `canvas`, the effect goes under the manager's. One that is added during a pass waits for the next.
    engine::Ref<SEffect> Add(std::string nameClip, float x, float y, engine::Ref<engine::SceneObject> canvas = nullptr,
                             int loop = 1, SEffect::CallbackEnd onEndAnimation = {});
    void Update(float dt);  ///< In milliseconds.
    /// Calls no callback. A callback may call it.
    void Free();

    /// Clones a template of the common gameplay bundle under `container`, and gives it the game's component `Effect`,
    /// which ends it. No manager holds it. Absent, with an error, if there is no such template.
    template <class Effect>
    static engine::Ref<Effect> CreateOrvantEffect(std::string_view fxName, engine::Vec3 position,
                                                  engine::SceneObject& container,
                                                  std::optional<engine::Vec3> localScale = {}, bool loops = false,
                                                  float lifetime = -1) {
        const engine::Ref<engine::SceneObject> clone = CloneTemplate(fxName, position, container, localScale);
        if (!clone) return nullptr;
        Effect& effect = clone->AddComponent<Effect>();
        effect.deleteOnEnd = !loops;
        effect.lifetime = lifetime;
        return effect;
    }

private:
    static engine::Ref<engine::SceneObject> CloneTemplate(std::string_view fxName, engine::Vec3 position,
                                                          engine::SceneObject& container,
                                                          std::optional<engine::Vec3> localScale);

    std::vector<engine::Owned<SEffect>> m_effects;
    engine::Ref<engine::SceneObject> m_canvas;
};

}  // namespace Pavo
