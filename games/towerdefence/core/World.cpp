/*
 * Binds the level scene to the game. The constructor finds the container and the hero,
 * `Initialize` collects the scene's markers and then makes the managers, and `Update` drives the
 * waves and the enemies. The wave manager is handed this object and reaches spawning, sounds, the
 * HUD and the game through the `WaveWorld` overrides near the end. Scene markers other than the
 * world itself are optional: where one is absent, the methods that need it do nothing or return an
 * empty result. `Free` drops the managers before it destroys the scene objects.
 */
#include "games/towerdefence/core/World.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/actors/QMVZone.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/Factories.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/play/WorldUIElement.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "games/towerdefence/tutorials/InfoPopupManager.h"
#include "games/towerdefence/waves/EndlessWaveManager.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr int kChildLane = 1;           ///< The lane of a defeated enemy's children.
constexpr float kWorldUIScale = 0.05f;  ///< A screen in the level: a layout unit to a twentieth of a world unit.
constexpr const char* kEnergyLabel = "mcGuiMessagesCurrency";

constexpr float kPortalSoundMax = 90;
constexpr float kPortalSoundMin = 30;

// A null owner gives null, so a lookup under an absent object needs no check of its own.
engine::Ref<engine::Transform> ChildOf(const engine::Ref<engine::SceneObject>& owner, std::string_view name) {
    return owner ? owner->transform().Find(name) : nullptr;
}

engine::Ref<HudGame> Hud() { return HudGame::Instance(); }

// Height is left out: (0, 7, 0) and (3, 0, 4) are 5 apart.
float HorizontalDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

World::World() {
    container = engine::SceneObject::Find("WorldContainer");
    Pavo::SApplication::Assert(static_cast<bool>(container), "World container not found, cannot proceed.");
    const bool hasWorld = container->transform().ChildCount() > 0;
    Pavo::SApplication::Assert(hasWorld, "World prefab not found, cannot proceed.");
    // The first child of the container is taken as the world, whatever its name. The assertion
    // above has to come first, as there may be no child to take.
    m_worldObject = container->transform().Child(0).object();
    const engine::Ref<engine::SceneObject> heroPlace = engine::SceneObject::Find("Gorvik");
    const auto hero = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "Gorvik");
    // Without the scene's place for the hero or the asset, `m_gorvik` stays null, so callers of
    // `gorvik()` have to check it.
    if (heroPlace && hero) m_gorvik = engine::Clone(*hero, heroPlace->transform()).GetComponent<GorvikActor>();
}

// Defined here and not in the header because the `unique_ptr` member needs the complete
// `WaveManager` to delete it, and the header only declares that class.
World::~World() = default;

// The order matters towards the end: the markers are collected first, then the wave manager is
// made and loaded, then the enemy manager. The first spawn point can be opened only after all of
// these, since `EnableSpawnPoint` uses both the enemy manager and the portals.
void World::Initialize() {
    m_enemyContainer = ChildOf(m_worldObject, "EnemyContainer");
    m_hpSheepContainer = ChildOf(m_worldObject, "HpSheepContainer");
    effectContainer = ChildOf(m_worldObject, "FxContainer");
    if (const auto cameraObject = engine::SceneObject::Find("GameplayCamera")) {
        CameraController& camera = cameraObject->GetOrAddComponent<CameraController>();
        // Assigned before the camera object is activated below, so that the axis is already in
        // place by then.
        camera.rotationAxis = ChildOf(m_worldObject, "CamAxis");
        m_camera = camera;
        cameraObject->SetActive(true);
        if (const auto lens = cameraObject->GetComponent<engine::Camera>()) lens->SetEnabled(true);
        if (const auto listener = cameraObject->GetComponent<engine::AudioListener>()) listener->SetEnabled(true);
    }
    if (const auto test = engine::SceneObject::Find("TestCamera")) test->SetActive(false);
    if (const auto points = engine::SceneObject::Find("TowerPoints")) {
        for (const engine::Ref<engine::Transform>& child : points->transform().Children()) {
            const engine::Ref<TowerPoint> point = child->object().GetComponent<TowerPoint>();
            // Children without a `TowerPoint` are passed over; the others are initialized before
            // they enter the list, which keeps the order of the children.
            if (!point) continue;
            point->Initialize();
            m_towerPoints.push_back(point);
        }
    }
    if (const auto mountaintop = engine::SceneObject::Find("MountaintopCamera")) {
        m_sheepCamera = mountaintop->transform();
        // The curve is looked for on the first child only. With no child, or none that carries a
        // curve, `m_sheepCurve` stays null while the camera place is still set.
        if (mountaintop->transform().ChildCount() > 0)
            m_sheepCurve = mountaintop->transform().Child(0).object().GetComponent<QuadraticBezierCurve>();
    }
    if (const auto zone = engine::SceneObject::Find("DangerZone")) m_dangerZone = zone->GetComponent<DangerZone>();
    if (const auto spheres = engine::SceneObject::Find("ZoomSpheres")) {
        // Kept in the order of the children. `ZoomSphereAt` walks this list from the front, so the
        // spheres have to stand in the scene by rising animation frame.
        for (const engine::Ref<engine::Transform>& child : spheres->transform().Children())
            if (const auto sphere = child->object().GetComponent<ZoomSphere>()) zoomSpheres.push_back(sphere);
    }
    // The order of these names decides the index of each portal, which `EnableSpawnPoint` and
    // `SpawnPortalFx` match with the index of a spawn point.
    for (const char* name : {"scnFxPortal", "scnFxPortal (1)"}) {
        const engine::Ref<engine::SceneObject> portal = engine::SceneObject::Find(name);
        if (!portal) continue;
        spawnPortals.push_back(portal);
        const engine::Ref<engine::Transform> spawn = portal->transform().Find("scnFXPortalSpawn");
        // Null is stored when a portal has no spawn effect. Leaving the entry out would shift the
        // later ones and break the shared index of `spawnPortals` and `spawnPortalFxs`.
        spawnPortalFxs.push_back(spawn ? spawn->object().GetComponent<engine::ParticleSystem>() : nullptr);
    }
    if (const auto zones = engine::SceneObject::Find("QMVZones")) {
        // Gathered apart first, because `qmvZones` is to hold the order of the visits and not the
        // order of the scene.
        std::vector<engine::Ref<QMVZone>> candidates;
        for (const engine::Ref<engine::Transform>& child : zones->transform().Children())
            if (const auto zone = child->object().GetComponent<QMVZone>()) candidates.push_back(zone);
        OrderQMVZones(std::move(candidates));
    }
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // Both kinds are held through the `WaveManager` pointer, so the rest of the class does not
    // need to know which one runs. Without a game object the ordinary waves are used.
    if (game && game->IsEndless())
        waveMan = std::make_unique<EndlessWaveManager>(*this, *Settings::data());
    else
        waveMan = std::make_unique<WaveManager>(*this, *Settings::data());
    waveMan->Paused(false);
    // In the sandbox the wave manager is set up by `SandboxManager`, and the current level's wave
    // data is not loaded here.
    if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance())
        sandbox->InitWaveMananger(*waveMan);
    else
        waveMan->LoadWaveData(Global::Current().level, Global::Current().challenge, 0);
    enemyMan = engine::MakeOwned<EnemyManager>();
    m_hpManager = engine::MakeOwned<HpManager>(*this);
    m_hotspotManager = engine::MakeOwned<HotspotManager>();
    // Only the first spawn point is opened here. The waves can open others through the
    // one-argument `EnableSpawnPoint`.
    EnableSpawnPoint(0, true);
    PlayAreaMusic();
}

// Draws zones at random without putting any back, choosing among those on another floor than the
// last while there are some. With floors 1, 1 and 2, a first draw of floor 1 leads to 1, 2, 1. A
// first draw of floor 2 leads to 2, 1, 1, as nothing but floor 1 is left for the last visit.
void World::OrderQMVZones(std::vector<engine::Ref<QMVZone>> candidates) {
    // Consecutive visits go to another floor wherever one is left.
    std::optional<int> floor;
    // Each pass moves exactly one candidate over to `qmvZones`, so the loop ends and no zone is
    // lost or repeated.
    while (!candidates.empty()) {
        std::vector<std::size_t> elsewhere;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (!floor || candidates[i]->floor != *floor) elsewhere.push_back(i);
        const bool anyOther = !elsewhere.empty();
        const int count = static_cast<int>(anyOther ? elsewhere.size() : candidates.size());
        const auto pick = static_cast<std::size_t>(Pavo::Common::GetRandomArrayIndex(count));
        // `pick` counts within `elsewhere` when that has entries, and has to be translated to a
        // position among the candidates. Otherwise it is such a position already.
        const std::size_t index = anyOther ? elsewhere[pick] : pick;
        // Read before the erase below, which shifts the later candidates down and makes `index`
        // stand for another zone.
        floor = candidates[index]->floor;
        qmvZones.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

engine::Ref<QMVZone> World::NextQMVZone() {
    // Also keeps the remainder below from dividing by zero.
    if (qmvZones.empty()) return nullptr;
    const engine::Ref<QMVZone> zone = qmvZones.at(qmvZoneIndex);
    // With three zones the index runs 0, 1, 2 and then 0 again, so the order drawn at the start
    // repeats.
    qmvZoneIndex = (qmvZoneIndex + 1) % qmvZones.size();
    return zone;
}

void World::PlayAreaMusic() const {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    // The level of the game screen comes before the global one, which serves only when there is no
    // such screen.
    const int level = screen ? screen->levelId : Global::Current().level;
    // Levels count from 1, hence the subtraction: levels 1 to `LVLS_PER_AREA` give area 0 and the
    // next one gives area 1. Levels past the last area keep its music, as the clamp holds the
    // index within the table.
    const int area = std::clamp((level - 1) / LVLS_PER_AREA, 0, static_cast<int>(MUS_GAMEPLAY.size()) - 1);
    Pavo::SApplication::PlaySound(MUS_GAMEPLAY.at(static_cast<std::size_t>(area)), 1);
}

// The checks let this be called before `Initialize` and after `Free`, when there are no managers.
void World::Update(float dt) {
    if (waveMan) waveMan->Update(dt);
    if (enemyMan) enemyMan->Update(dt);
}

// The managers go first, while the scene objects they work with still exist. Afterwards
// `waveManager()` returns null, so a pointer taken from it earlier must not be used any more.
void World::Free() {
    waveMan = nullptr;
    enemyMan = nullptr;
    m_hpManager = nullptr;
    m_hotspotManager = nullptr;
    if (m_camera) engine::Destroy(*m_camera);
    if (m_worldObject) {
        m_worldObject->SetActive(false);
        engine::Destroy(*m_worldObject);
    }
    m_worldObject = nullptr;
    container = nullptr;
    m_gorvik = nullptr;
}

engine::Ref<EnemyManager> World::enemyManager() const { return enemyMan.ref(); }
engine::Ref<HpManager> World::hpManager() const { return m_hpManager.ref(); }
engine::Ref<HotspotManager> World::hotspotManager() const { return m_hotspotManager.ref(); }

void World::SetWorldContainerActive(bool active) {
    if (container) container->SetActive(active);
}

// The old tower is removed before the factory runs, so when the factory returns null the slot is
// left empty. Without a slot the method returns before it touches anything.
engine::Ref<BaseTower> World::CreateTower(TowerPoint& towerPoint, int towerId, const std::string& name) {
    const engine::Ref<engine::Transform> slot = towerPoint.TowerSlot();
    if (!slot) return nullptr;
    if (const engine::Ref<BaseTower> old = towerPoint.CurrentTower()) {
        // Detached first, so that the slot's first child is the new tower at once.
        old->transform().SetParent(nullptr);
        engine::Destroy(old->object());
    }
    const engine::Ref<BaseTower> tower = FactoryTower::Create(towerId, slot->position(), slot->rotation(), name);
    if (!tower) return nullptr;
    // The factory was given the slot's position and rotation in the world. Keeping the world
    // placement stops the new parent from applying them a second time.
    tower->transform().SetParent(slot, engine::Keep::World);
    // Comes after the parenting, when the point already has its new tower in the slot.
    towerPoint.UpdateVisibility();
    return tower;
}

engine::Ref<BaseTower> World::ModTower(BaseTower& tower) {
    const engine::Ref<TowerPoint> point = tower.GetTowerPoint();
    const engine::Ref<engine::Transform> slot = point ? point->TowerSlot() : nullptr;
    if (!slot) return nullptr;
    // The new tower takes the old one's own placement, where `CreateTower` takes that of the slot.
    const engine::Vec3 position = tower.transform().position();
    const engine::Quat rotation = tower.transform().rotation();
    // Detached first, so that the slot's first child is the new tower at once.
    tower.transform().SetParent(nullptr);
    engine::Destroy(tower.object());
    const engine::Ref<BaseTower> modded = FactoryTower::CreateModded(tower, position, rotation);
    if (!modded) return nullptr;
    modded->transform().SetParent(slot, engine::Keep::World);
    point->UpdateVisibility();
    return modded;
}

// `index` selects one of the current tower's upgrades, not a tower id. An empty point or an index
// outside the list changes nothing.
void World::UpgradeTower(TowerPoint& towerPoint, int index) {
    const engine::Ref<BaseTower> old = towerPoint.CurrentTower();
    if (!old || index < 0 || index >= static_cast<int>(old->Upgrades().size())) return;
    const int nextId = old->Upgrades()[static_cast<std::size_t>(index)];
    // Read before `CreateTower`, which destroys the old tower. The sum is the cost of the tower
    // being replaced, not of the new one.
    const int cost = old->Data().energyCost;
    if (const engine::Ref<BaseTower> next = CreateTower(towerPoint, nextId, "")) next->AddAccumulatedCost(cost);
}

std::vector<engine::Ref<BaseEnemy>> World::GetEnemiesInRange(engine::Vec3 point, float radius, float heightUp,
                                                             float heightDown) const {
    if (!enemyMan) return {};
    return GetObjectsInRange(enemyMan->Enemies(), point, radius, heightUp, heightDown);
}

// Works on plain components so that one body serves each type that `GetObjectsInRange` is used
// with. The radius is inclusive but the height band is not: with `heightUp` 2 and `heightDown` 1,
// an object 1.9 above the point is kept, while one exactly 2 above or 1 below is left out. Objects
// at equal distances keep their order from the input, as the sort is stable.
std::vector<engine::Ref<engine::Component>> World::InRange(const std::vector<engine::Ref<engine::Component>>& objects,
                                                           engine::Vec3 point, float radius, float heightUp,
                                                           float heightDown) {
    std::vector<engine::Ref<engine::Component>> found;
    for (const engine::Ref<engine::Component>& each : objects) {
        // A reference to an object that is gone tests false, and its transform must not be asked
        // for.
        if (!each) continue;
        const engine::Vec3 at = each->transform().position();
        const float dy = at.y - point.y;
        if (-heightDown < dy && dy < heightUp && HorizontalDistance(at, point) <= radius) found.push_back(each);
    }
    // By true distance: a comparison of whole units would not be a strict order.
    std::ranges::stable_sort(found, {}, [&](const engine::Ref<engine::Component>& each) {
        return HorizontalDistance(each->transform().position(), point);
    });
    return found;
}

// The direction from the camera's axis in the horizontal plane, in degrees from -180 to 180. With
// the axis at the origin, a position on +x gives 0, one on +z gives 90 and one on -z gives -90.
// Without a camera the origin stands in for the axis.
float World::GetAxisAngle(engine::Vec3 position) const {
    const engine::Vec3 axis = m_camera ? m_camera->CamAxis() : engine::Vec3{};
    return std::atan2(position.z - axis.z, position.x - axis.x) * engine::Math::kRadToDeg;
}

// Without a camera every position counts as drawable.
bool World::IsWithinDrawableAngle(engine::Vec3 position, float range) const {
    if (!m_camera) return true;
    const CircularFloat& angle = m_camera->CurrentAngle();
    const float a = angle.Modded(GetAxisAngle(position));
    // Measured both ways round the circle, since the short way may lie on either side. Being
    // within range on one of them is enough.
    return angle.Distance(a, CircularFloat::Side::LEFT) <= range ||
           angle.Distance(a, CircularFloat::Side::RIGHT) <= range;
}

bool World::IsZoomed() const { return m_camera && m_camera->CurrentMode() == CameraController::Mode::POINT; }

// Finds the last sphere whose frame has been passed, starting from the first. With spheres at
// frames 0, 30 and 60, frame 30 still gives the first one, as the comparison is strict, while 31
// gives the second and 100 the third. A frame before the first sphere gives the first as well, and
// a null entry stops the walk.
engine::Ref<ZoomSphere> World::ZoomSphereAt(float frame) const {
    if (zoomSpheres.empty()) return nullptr;
    std::size_t index = 0;
    while (index + 1 < zoomSpheres.size() && zoomSpheres[index + 1] && frame > zoomSpheres[index + 1]->AnimationFrame())
        ++index;
    return zoomSpheres[index];
}

// Null means either an index without a portal or a portal without a spawn effect, so callers check
// the result and not the index.
engine::Ref<engine::ParticleSystem> World::SpawnPortalFx(int index) const {
    if (index < 0 || index >= static_cast<int>(spawnPortalFxs.size())) return nullptr;
    return spawnPortalFxs[static_cast<std::size_t>(index)];
}

engine::Ref<BaseEnemy> World::SpawnChild(int enemyId, const engine::Transform& place) {
    if (!m_enemyContainer) return nullptr;
    const engine::Ref<BaseEnemy> child = FactoryEnemy::Create(enemyId, place, *m_enemyContainer);
    // Children walk the middle lane, whatever their kind's record says.
    if (const auto walker = child ? child->object().GetComponent<LandEnemy>() : nullptr) walker->lane = kChildLane;
    return child;
}

engine::Ref<Pavo::Effect> World::CreateEffect(const std::string& fxName, engine::Vec3 localPosition,
                                              engine::Ref<engine::SceneObject> parent, bool loops, float scale,
                                              float lifetime) {
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, fxName);
    if (!original) return nullptr;
    engine::SceneObject& made = engine::Clone(*original);
    Pavo::Effect& effect = made.AddComponent<Pavo::Effect>();
    if (parent) {
        made.transform().SetParent(parent->transform(), engine::Keep::Local);
        made.transform().SetLocalPosition(localPosition);
    } else {
        // Without an effect container the clone simply keeps the parent it has. The position is
        // set after the parenting because it is meant in world space.
        if (effectContainer) made.transform().SetParent(effectContainer, engine::Keep::Local);
        made.transform().SetPosition(localPosition);
    }
    // Multiplies the asset's own scale and does not replace it: an asset scaled by 2 and made with
    // `scale` 0.5 ends up at 1.
    made.transform().SetLocalScale(made.transform().localScale() * scale);
    effect.deleteOnEnd = !loops;
    effect.lifetime = lifetime;
    return effect;
}

engine::Ref<Pavo::Effect> World::CreateHudEffect(const std::string& fxName, engine::Vec3 position,
                                                 std::optional<engine::Vec3> localScale, bool loops, float lifetime) {
    const engine::Ref<HudGame> hud = Hud();
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, fxName);
    // Checked together before the clone is made, so that a missing HUD, canvas or asset leaves
    // nothing behind in the scene.
    if (!hud || !screen || !screen->canvasHud() || !screen->canvasHud()->gameObject() || !original) return nullptr;
    engine::SceneObject& made = engine::Clone(*original, screen->canvasHud()->gameObject()->transform());
    Pavo::Effect& effect = made.GetOrAddComponent<Pavo::Effect>();
    // The clone is a child of the HUD canvas, so the world point has to be converted to a HUD
    // position before it can serve as a local one.
    made.transform().SetLocalPosition(hud->HudPositionOf(position));
    // Replaces the asset's scale, unlike `scale` in `CreateEffect`, which multiplies it. When it
    // is left out the asset's own scale stays.
    if (localScale) made.transform().SetLocalScale(*localScale);
    effect.deleteOnEnd = !loops;
    effect.lifetime = lifetime;
    return effect;
}

// Takes over the screen and hands it on to the effect that shows it, so the caller's owner is
// empty after the call, even when the result is null.
engine::Ref<WorldUIEffect> World::CreateWorldUIEffect(engine::Owned<Pavo::SScreen> screen, engine::Vec3 position) {
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "WorldUIEffect");
    if (!original) return nullptr;
    engine::SceneObject& made = engine::Clone(*original, {.position = position});
    made.transform().SetLocalScale(engine::Vec3{kWorldUIScale, kWorldUIScale, kWorldUIScale});
    WorldUIEffect& effect = made.AddComponent<WorldUIEffect>();
    effect.SetScreen(std::move(screen));
    return effect;
}

engine::Ref<WorldUIEffect> World::CreateEnergyDropEffect(int amount, engine::Vec3 position) {
    // Asked first, so that without this clip no screen is made and the caller gets null.
    if (!Pavo::SApplication::ClipExists(kEnergyLabel)) return nullptr;
    engine::Owned<Pavo::SScreen> label = Pavo::MakeScreen<Pavo::SScreen>(kEnergyLabel);
    for (const char* name : {"mcGuiText", "mcGuiTextS1"})  // The text, and its shadow where the clip has one.
        if (label->ExistsControl(name)) label->SetControlTextReplace(name, "STR_HUD_ENERGY_PLUS", "#", amount);
    return CreateWorldUIEffect(std::move(label), position);
}

// The sound gets an object of its own at the position, so it does not depend on whatever caused it
// staying in the scene.
void World::PlayEnvSound(const std::string& soundId, engine::Vec3 position, float seconds) {
    if (soundId.empty()) return;
    engine::SceneObject& emitter = engine::SceneObject::Create(soundId);
    emitter.transform().SetPosition(position);
    Pavo::MultiAudioSource& source = emitter.AddComponent<Pavo::MultiAudioSource>();
    // The distances are set before the sound starts, so that it is played with them from the
    // beginning.
    source.data.maxDistance = SOUND_MAX_DISTANCE;
    source.data.minDistance = SOUND_MIN_DISTANCE;
    source.PlaySound(soundId);
    // With `seconds` of 0 or less no removal is scheduled here and the emitter stays in the scene.
    if (seconds > 0) engine::Destroy(emitter, seconds);
}

// Switches the components and leaves the camera object itself active. The listener goes along with
// the lens, and so does a second camera on the first child, if there is one.
void World::EnableCamera(bool enable) {
    if (!m_camera) return;
    if (const auto lens = m_camera->Component()) lens->SetEnabled(enable);
    if (const auto listener = m_camera->GetComponent<engine::AudioListener>()) listener->SetEnabled(enable);
    if (m_camera->transform().ChildCount() > 0)
        if (const auto inner = m_camera->transform().Child(0).object().GetComponent<engine::Camera>())
            inner->SetEnabled(enable);
}

void World::EnableSpawnPoint(int index, bool enable) {
    if (!enemyMan) return;
    const auto& spawns = enemyMan->GetLandSpawns();
    // The index is checked against the enemy manager's land spawns and not against the portals, of
    // which there are at most two. A third spawn point, index 2, therefore gets its sound without
    // a portal animation.
    if (index < 0 || index >= static_cast<int>(spawns.size()) || !spawns[static_cast<std::size_t>(index)]) return;
    if (index < static_cast<int>(spawnPortals.size()) && spawnPortals[static_cast<std::size_t>(index)])
        if (const auto animator =
                spawnPortals[static_cast<std::size_t>(index)]->GetComponentInChildren<engine::Animator>())
            animator->SetBool("enabled", enable);
    // The sound source sits on the spawn point, not on the portal, so it works without a portal
    // too.
    const auto source = spawns[static_cast<std::size_t>(index)]->GetComponent<Pavo::MultiAudioSource>();
    if (!source) return;
    // Set again on each call, in place of whatever distances the source had.
    source->data.maxDistance = kPortalSoundMax;
    source->data.minDistance = kPortalSoundMin;
    if (enable)
        source->PlaySound(SND_EN_APPEAR, true);
    else
        source->StopSound(SND_EN_APPEAR);
}

void World::EnableAllSpawnPoints(bool enable) {
    if (!enemyMan) return;
    for (int i = 0; i < static_cast<int>(enemyMan->GetLandSpawns().size()); ++i) EnableSpawnPoint(i, enable);
}

// `data` points at the enemy's own record and is not a copy, so it must not be used once that
// record is gone. `position` is a copy of where the enemy stands now and does not follow it.
std::optional<SpawnedEnemy> World::Spawned(const engine::Ref<BaseEnemy>& enemy) const {
    if (!enemy) return std::nullopt;
    return SpawnedEnemy{.enemy = enemy, .data = &enemy->Data(), .position = enemy->transform().position()};
}

std::optional<SpawnedEnemy> World::SpawnEnemy(const DataWaveItem& item, int spawnPoint) {
    if (!m_enemyContainer) return std::nullopt;
    const engine::Ref<BaseEnemy> enemy = FactoryEnemy::Create(item.enemyId, spawnPoint, *m_enemyContainer);
    // The portal effect is played only when an enemy was really made. `SpawnEnemyAt` plays none,
    // since its place need not be a portal.
    if (enemy)
        if (const auto portal = SpawnPortalFx(spawnPoint)) portal->Play();
    return Spawned(enemy);
}

std::optional<SpawnedEnemy> World::SpawnEnemyAt(const DataWaveItem& item, const engine::Transform& location) {
    if (!m_enemyContainer) return std::nullopt;
    return Spawned(FactoryEnemy::Create(item.enemyId, location, *m_enemyContainer));
}

// Without a game object the timer reads as 0.
float World::SleepTimer() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->sleepTimer : 0;
}

void World::AddSkipEnergyBonus(float progress) {
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->AddSkipEnergyBonus(progress);
}

// Goes to the same handler of the game as a defeated enemy, so changes to that handler affect both
// events.
void World::OnWavesSpawned() {
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->OnEnemyDefeated();
}

void World::IntroduceEnemy(int enemyId) {
    if (const engine::Ref<InfoPopupManager> popups = InfoPopupManager::instance()) popups->ShowNewEnemyInfo(enemyId);
}

void World::HideSheep() {
    if (m_hotspotManager) m_hotspotManager->AddSheep();
}

void World::HideEnergy() {
    const DemoData* tables = Settings::data();
    // The amount comes from the game's data tables. Without them, or without the hotspot manager,
    // nothing is hidden.
    if (m_hotspotManager && tables) m_hotspotManager->AddEnergy(tables->GameData().energyInHotspot);
}

// The HUD is looked up anew on each call, here and in the other forwards below, so a wave event
// that arrives while there is no HUD is dropped.
void World::ShowWaveNumber(int wave, int waveCount) {
    if (const auto hud = Hud()) hud->SetWaveNumber(wave, waveCount);
}

void World::ShowWaveAlert() {
    if (const auto hud = Hud()) hud->ShowWaveAlert(true);
}

void World::OnWaveEnd() {
    if (const auto hud = Hud()) hud->OnWaveEnd();
}

void World::SetNextWaveProgress(float progress) {
    if (const auto hud = Hud()) hud->SetNextWaveProgress(progress);
}

void World::ShowNewSpawnAlert() {
    if (const auto hud = Hud()) hud->ShowNewSpawnAlert();
}

void World::ShowEndlessWaveNumber(int wave) {
    // The overload without a total, unlike the one that `ShowWaveNumber` calls with `waveCount`.
    if (const auto hud = Hud()) hud->SetWaveNumber(wave);
}

int World::EndlessRecord() const {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    return save ? save->EndlessRecord() : 0;
}

// While the endless trophy is still to be won, the record goes to the trophy manager alone and
// this method makes no HUD message. Once it is held, or when there is no trophy manager, the
// message is shown.
void World::OnNewEndlessRecord(int wave) {
    const engine::Ref<TrophyManager> trophies = TrophyManager::instance();
    if (trophies && !trophies->HasTrophy(ID_TROPHY_ENDLESS)) return trophies->OnNewHighScore();
    if (const auto hud = Hud()) hud->CreateHighScoreMsg(wave);
}

// `bossType` is cast without a check, so the wave table has to hold a valid `QMVBoss::AttackType`
// number in each row that starts a boss.
void World::StartEndlessBoss(const DataEndlessWave& row) {
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance())
        game->StartBoss(static_cast<QMVBoss::AttackType>(row.bossType), row.bossHp, row.bossTargets, false);
}

void World::ClearAfterBoss() {
    // The remaining enemies are cleared before the spawn points are opened again, so the clearing
    // cannot take any that appear afterwards.
    if (enemyMan) enemyMan->DestroyAllEnemies();
    EnableAllSpawnPoints(true);
}

}  // namespace Kz9Tower
