#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/playset/objects/SceneService.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Playset {

class SimplePropData;

/// A burst that the pool keeps copies of, under its key.
struct SharedParticle {
    static void Describe(engine::Type<SharedParticle>& type);

    std::string ParticleKey;
    engine::Ref<engine::ParticleSystem> ParticleSystemPrefab;  ///< A template.
};

/// The bursts of a playset, by key. Every list is expected to hold "TapScreenParticle", which stands in for a key that
/// it lacks.
class SharedParticleList final : public engine::DataAsset {
public:
    static void Describe(engine::Type<SharedParticleList>& type);

    std::vector<SharedParticle> ListOfSharedParticle;

private:
    /// Reports empty keys, missing templates and keys listed twice.
    void OnLoad() override;
};

/// The scene's one pool of particle bursts. Touches, taps, bites, sips and bounces play a copy by key; a copy is free
/// again once it has stopped playing.
class TapParticlePooling final : public engine::Component, public SceneService<TapParticlePooling> {
public:
    static constexpr std::string_view DEFAULT_KEY = "TapScreenParticle";

    /// One pooled copy.
    struct ParticleWrapper {
        engine::Ref<engine::ParticleSystem> ParticleSystem;
        engine::Ref<engine::SceneObject> ThisSceneObject;
        engine::Ref<engine::Transform> ThisTransform;

        bool CanUseThisParticle() const;
        void Activate();
        void Deactivate() const;
        void SetPosition(engine::Vec2 newPosition);
    };

    static void Describe(engine::Type<TapParticlePooling>& type);

    /// Plays a burst of `key` at a world point. Absent when every copy is busy.
    const ParticleWrapper* Tap(engine::Vec2 position, std::string_view key);
    /// Plays the prop's own burst, or the default one for an object without prop data.
    void Tap(engine::Vec2 position, const SimplePropData* propData);
    /// Plays a burst that rides on `newParent` until the copy is taken again.
    const ParticleWrapper* Tap(engine::Transform& newParent, std::string_view key);
    /// Remembers where the next `PlayParticleAtStoredPosition` plays; an absent transform is ignored.
    void SetNextParticleTransform(engine::Transform* nextTransform);
    void PlayParticleAtStoredPosition(const std::string& particleName);
    /// Stops and hides every playing copy of the key.
    void ForceDeactivateAllActives(const std::string& particleToDeactivate);

    engine::Ref<SharedParticleList> m_tapParticlePrefab;
    int m_particleCount = 0;  ///< Copies per key.

private:
    struct Pooled {
        engine::Ref<engine::ParticleSystem> prefab;
        std::vector<ParticleWrapper> copies;
    };

    void OnCreate() override;
    void OnDestroy() override { Release(*this); }
    void Fill();
    ParticleWrapper MakeCopy(const engine::ParticleSystem& prefab);
    ParticleWrapper* FindFree(std::string_view key);

    std::map<std::string, Pooled, std::less<>> m_particleSystems;
    engine::Ref<engine::Transform> m_cachedTransform;
};

}  // namespace Playset
