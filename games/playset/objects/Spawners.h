#pragma once

#include <optional>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace Playset {

class FerritObject;

/// A dispenser that a tap asks for a prop: each attempt spawns with a chance, and surely once enough attempts have
/// missed. The new prop grows and flies out to a scattered point, or is handed to the finger that tapped. It can show
/// the next prop on its own picture.
class SelectItemOnSpawnShuffleBag final : public engine::Component {
public:
    using Template = engine::Ref<engine::SceneObject>;

    static void Describe(engine::Type<SelectItemOnSpawnShuffleBag>& type);

    /// One attempt.
    void ShuffleAndSpawnObject();
    Template NextElement() const { return m_nextElement; }

    bool m_tweenOnSpawn = true;
    bool m_selectOnSpawn = false;
    engine::Vec2 m_spawnRadius;       ///< Half-widths of the scatter, per axis.
    engine::Vec2 m_spawnOffset;       ///< Centre of the scatter, from the dispenser.
    engine::Vec2 m_startSpawnOffset;  ///< Where a prop appears, from the dispenser.
    bool m_showNextItem = false;
    float m_chanceToSpawn = 1;  ///< Of one attempt, 0 to 1.
    int m_forceSpawnCheck = 0;  ///< Attempts after which one surely spawns.
    bool m_forceFirstSpawn = true;
    std::vector<Template> m_objectsToSpawn;

private:
    static constexpr float kSpawnTweenSeconds = 0.5f;

    void OnCreate() override;
    void ShowNextItem();
    /// The scatter's offset on one axis; draws anew only where the radius is not 0.
    float SpreadOffset(float radius, float offset, float& lastRandom);
    engine::Routine SpawnTween(engine::Ref<FerritObject> spawned);

    Quillstep::ShuffleBag<Template> m_shuffleBag;
    engine::Ref<engine::SpriteRenderer> m_thisSpriteRender;
    Template m_nextElement;
    engine::Vec2 m_lastRandom;
    float m_forceSpawnCounter = 0;
};

/// Spawns one of its templates, drawn from a bag, with a chance in percent.
class SpawnObjectOnSpawnChance final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnObjectOnSpawnChance>& type);

    void TrySpawnObject();

    float m_spawnChance = 50;  ///< Percent.
    std::vector<engine::Ref<engine::SceneObject>> m_possibleObjects;

private:
    void OnCreate() override;

    Quillstep::ShuffleBag<engine::Ref<engine::SceneObject>> m_shuffleBag;
};

/// Spawns its templates, shuffled, one at each of its positions.
class SpawnObjectsGrabBag final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnObjectsGrabBag>& type);

    void SpawnObjects();

    std::vector<engine::Ref<engine::Transform>> m_spawnPositions;
    std::vector<engine::Ref<engine::SceneObject>> m_objectsToSpawn;
};

}  // namespace Playset
