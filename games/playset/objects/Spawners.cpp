/*
 * Three components that clone template objects into the scene when one of their methods is called.
 * The dispenser draws its next template ahead of time, so that it can be shown before it is
 * spawned, and counts attempts so that misses cannot go on for ever. The chance spawner draws from
 * its bag only after the chance has come up, and the grab bag deals a freshly shuffled list over
 * fixed positions. The first two fill their bags in OnCreate, which must run before the first
 * spawn.
 */
#include "games/playset/objects/Spawners.h"

#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Playset {
namespace {

// The copy gets no rotation, whatever the rotation of the template or the spawner.
engine::SceneObject& SpawnAt(const engine::SceneObject& original, engine::Vec3 at) {
    return engine::Clone(original, engine::Placement{.position = at, .rotation = engine::Quat::Identity});
}

}  // namespace

void SelectItemOnSpawnShuffleBag::Describe(engine::Type<SelectItemOnSpawnShuffleBag>& type) {
    type.Field("m_tweenOnSpawn", &SelectItemOnSpawnShuffleBag::m_tweenOnSpawn)
        .Field("m_selectOnSpawn", &SelectItemOnSpawnShuffleBag::m_selectOnSpawn)
        .Field("m_spawnRadius", &SelectItemOnSpawnShuffleBag::m_spawnRadius)
        .Field("m_spawnOffset", &SelectItemOnSpawnShuffleBag::m_spawnOffset)
        .Field("m_startSpawnOffset", &SelectItemOnSpawnShuffleBag::m_startSpawnOffset)
        .Field("m_showNextItem", &SelectItemOnSpawnShuffleBag::m_showNextItem)
        .Field("m_chanceToSpawn", &SelectItemOnSpawnShuffleBag::m_chanceToSpawn)
        .Field("m_forceSpawnCheck", &SelectItemOnSpawnShuffleBag::m_forceSpawnCheck)
        .Field("m_forceFirstSpawn", &SelectItemOnSpawnShuffleBag::m_forceFirstSpawn)
        .Field("m_objectsToSpawn", &SelectItemOnSpawnShuffleBag::m_objectsToSpawn)
        .Method("ShuffleAndSpawnObject", &SelectItemOnSpawnShuffleBag::ShuffleAndSpawnObject);
}

void SelectItemOnSpawnShuffleBag::OnCreate() {
    // Starting the counter at the limit makes the first attempt pass the forced check below, even
    // with a chance of 0.
    if (m_forceFirstSpawn) m_forceSpawnCounter = static_cast<float>(m_forceSpawnCheck);
    Quillstep::ShuffleBag<Template>::Shuffle(m_objectsToSpawn);
    m_shuffleBag.SetData(m_objectsToSpawn);
    // Drawn before the picture is set up, since ShowNextItem needs it. With an empty list it stays
    // empty, and every later attempt returns at once.
    if (!m_objectsToSpawn.empty()) m_nextElement = m_shuffleBag.GetNext();
    if (!m_showNextItem) return;
    m_thisSpriteRender = GetComponent<engine::SpriteRenderer>();
    if (!m_thisSpriteRender) {
        engine::Log::Error(
            "The boolean m_showNextItem is set to true but their is no sprite renderer attached to this ({}) "
            "gameobject!",
            engine::Strings::Excerpt(object().name()));
        return;
    }
    ShowNextItem();
}

void SelectItemOnSpawnShuffleBag::ShowNextItem() {
    if (!m_thisSpriteRender || !m_nextElement) return;
    if (const auto picture = m_nextElement->GetComponent<engine::SpriteRenderer>())
        m_thisSpriteRender->sprite = picture->sprite;
}

void SelectItemOnSpawnShuffleBag::ShuffleAndSpawnObject() {
    if (!m_nextElement) return;
    const float draw = engine::Random::Range(0.f, 1.f);
    // The counter stops at one above the limit, which is enough for the forced check.
    if (m_forceSpawnCounter <= static_cast<float>(m_forceSpawnCheck)) ++m_forceSpawnCounter;
    // Gives up only when the draw misses and the counter is still short. With a limit of 3 and the
    // counter at 1 after a spawn, two attempts can miss (counter 2, then 3) and the third raises
    // it to 4 and spawns. A limit of 0 makes every attempt spawn, whatever the chance.
    if (!(draw < m_chanceToSpawn) && m_forceSpawnCounter - 1 < static_cast<float>(m_forceSpawnCheck)) return;

    m_forceSpawnCounter = 1;
    const engine::Vec3 at = transform().position() + engine::Vec3{m_startSpawnOffset.x, m_startSpawnOffset.y, 0};
    engine::SceneObject& copy = SpawnAt(*m_nextElement, at);
    const engine::Ref<FerritObject> spawned = copy.GetComponent<FerritObject>();
    if (!spawned) {
        engine::Log::Error(
            "[{}][ShuffleAndSpawnObject]; ERROR: Spawned object is not of type {}. Cannot initialize "
            "object!",
            FullTypeName("SelectItemOnSpawnShuffleBag"), FullTypeName("FerritObject"));
        return;
    }
    spawned->Initialize();
    // Selection wins over the tween: with both flags set the prop goes to the input handler and is
    // not scaled or moved from here.
    if (m_selectOnSpawn) {
        if (const engine::Ref<InputHandler> input = InputHandler::Instance()) input->SelectFerritObject(spawned.Get());
    } else if (m_tweenOnSpawn) {
        StartRoutine(SpawnTween(spawned));
    }
    m_nextElement = m_shuffleBag.GetNext();
    if (m_showNextItem) ShowNextItem();
}

// The previous draw is subtracted, so a result can lie up to twice the radius from the offset.
// With radius 2 and offset 1, draws of 1.5 and then -1 give 2.5 and then -1.5. A radius of 0
// leaves the remembered draw untouched.
float SelectItemOnSpawnShuffleBag::SpreadOffset(float radius, float offset, float& lastRandom) {
    if (radius == 0) return offset;
    const float draw = engine::Random::Range(-radius, radius);
    // Measured from the previous draw, so that successive props scatter from one another.
    const float result = offset + draw - lastRandom;
    lastRandom = draw;
    return result;
}

// Taps are off while the prop grows and flies. Its own scale has to be read before it is set to 0,
// because that is the size the tween grows it back to.
engine::Routine SelectItemOnSpawnShuffleBag::SpawnTween(engine::Ref<FerritObject> spawned) {
    spawned->CanTap = false;
    engine::Transform& moved = spawned->transform();
    const engine::Vec3 scale = moved.localScale();
    moved.SetLocalScale({0, 0, 0});
    const engine::Vec3 to =
        transform().position() + engine::Vec3{SpreadOffset(m_spawnRadius.x, m_spawnOffset.x, m_lastRandom.x),
                                              SpreadOffset(m_spawnRadius.y, m_spawnOffset.y, m_lastRandom.y), 0};
    engine::Tween::Scale(moved, scale, kSpawnTweenSeconds);
    engine::Tween::Move(moved, to, kSpawnTweenSeconds);
    co_await engine::Seconds(kSpawnTweenSeconds);
    // The prop may have been destroyed during the wait, so the reference is tested again.
    if (spawned) spawned->CanTap = true;
}

void SpawnObjectOnSpawnChance::Describe(engine::Type<SpawnObjectOnSpawnChance>& type) {
    type.Field("m_spawnChance", &SpawnObjectOnSpawnChance::m_spawnChance)
        .Field("m_possibleObjects", &SpawnObjectOnSpawnChance::m_possibleObjects)
        .Method("TrySpawnObject", &SpawnObjectOnSpawnChance::TrySpawnObject);
}

void SpawnObjectOnSpawnChance::OnCreate() { m_shuffleBag.SetData(m_possibleObjects); }

void SpawnObjectOnSpawnChance::TrySpawnObject() {
    if (m_possibleObjects.empty()) return;
    constexpr int kPercent = 100;
    // With a chance of 50 a draw of 49 spawns and a draw of 50 does not; a chance of 0 spawns
    // nothing.
    if (static_cast<float>(engine::Random::Range(0, kPercent)) >= m_spawnChance) return;
    if (const engine::Ref<engine::SceneObject> item = m_shuffleBag.GetNext()) SpawnAt(*item, transform().position());
}

void SpawnObjectsGrabBag::Describe(engine::Type<SpawnObjectsGrabBag>& type) {
    type.Field("m_spawnPositions", &SpawnObjectsGrabBag::m_spawnPositions)
        .Field("m_objectsToSpawn", &SpawnObjectsGrabBag::m_objectsToSpawn)
        .Method("SpawnObjects", &SpawnObjectsGrabBag::SpawnObjects);
}

void SpawnObjectsGrabBag::SpawnObjects() {
    // Shuffles the component's own list in place on each call, while the positions keep their
    // order. Objects beyond the number of positions are left out of that call.
    Quillstep::ShuffleBag<engine::Ref<engine::SceneObject>>::Shuffle(m_objectsToSpawn);
    for (std::size_t i = 0; i < m_spawnPositions.size(); ++i) {
        if (i >= m_objectsToSpawn.size()) {
            engine::Log::Warning(
                "[{}][SpawnObjects: WARNING: There are more spawn positions than objects to spawn, "
                "skipping rest of spawn positions",
                FullTypeName("SpawnObjectsGrabBag"));
            return;
        }
        const engine::Ref<engine::SceneObject>& item = m_objectsToSpawn[i];
        // An empty object or position skips the whole pair; the object is not moved on to the next
        // position.
        if (item && m_spawnPositions[i]) SpawnAt(*item, m_spawnPositions[i]->position());
    }
}

}  // namespace Playset
