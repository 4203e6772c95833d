#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/towerdefence/waves/WaveWorld.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Pavo {
class Effect;
}

namespace Kz9Tower {

class BaseEnemy;
class BaseTower;
class CameraController;
class DangerZone;
class EnemyManager;
class GorvikActor;
class HotspotManager;
class HpManager;
class QuadraticBezierCurve;
class TowerPoint;
class WaveManager;
class ZoomSphere;
class WorldUIEffect;
class QMVZone;

/// The level scene as the game sees it: its containers and markers, found by name, the hero, the build points and
/// the managers of waves, enemies, sheep and bushes. Towers, effects and the world's short sounds are made here.
/// The level object makes it, runs `Initialize` at once, advances it each frame and frees it.
class World final : public engine::Object, public WaveWorld {
public:
    /// Asserts that the scene has "WorldContainer" and a world object in it.
    World();
    ~World() override;

    void Initialize();
    void Update(float dt);  ///< In ms: the waves, then the enemies.
    void Free();

    /// Lives as long as the world.
    WaveManager* waveManager() const { return waveMan.get(); }
    engine::Ref<EnemyManager> enemyManager() const;
    engine::Ref<HpManager> hpManager() const;
    engine::Ref<HotspotManager> hotspotManager() const;
    engine::Ref<engine::Transform> enemyContainer() const { return m_enemyContainer; }
    engine::Ref<engine::Transform> hpSheepContainer() const { return m_hpSheepContainer; }
    engine::Ref<GorvikActor> gorvik() const { return m_gorvik; }
    engine::Ref<CameraController> camera() const { return m_camera; }
    const std::vector<engine::Ref<TowerPoint>>& towerPoints() const { return m_towerPoints; }
    engine::Ref<engine::Transform> sheepCamera() const { return m_sheepCamera; }
    engine::Ref<QuadraticBezierCurve> sheepCurve() const { return m_sheepCurve; }
    engine::Ref<DangerZone> dangerZone() const { return m_dangerZone; }
    bool WorldContainerActive() const { return container && container->IsActive(); }
    void SetWorldContainerActive(bool active);

    /// Destroys the point's tower, if any, and builds this one on its slot.
    engine::Ref<BaseTower> CreateTower(TowerPoint& towerPoint, int towerId, const std::string& name);
    void UpgradeTower(TowerPoint& towerPoint, int index);
    /// Puts the add-on version of the tower in its place on its build point; handing over its add-ons is the
    /// caller's part.
    engine::Ref<BaseTower> ModTower(BaseTower& tower);

    /// Nearest first, by horizontal distance, within a band of height.
    std::vector<engine::Ref<BaseEnemy>> GetEnemiesInRange(engine::Vec3 point, float radius, float heightUp,
                                                          float heightDown) const;
    /// The same for any components: those that are gone are left out.
    template <class T>
    static std::vector<engine::Ref<T>> GetObjectsInRange(const std::vector<engine::Ref<T>>& objects, engine::Vec3 point,
                                                         float radius, float heightUp, float heightDown) {
        std::vector<engine::Ref<engine::Component>> found;
        for (const engine::Ref<T>& each : objects) found.emplace_back(each);
        std::vector<engine::Ref<T>> kept;
        for (const engine::Ref<engine::Component>& each : InRange(found, point, radius, heightUp, heightDown))
            kept.push_back(each.template As<T>());
        return kept;
    }
    float GetAxisAngle(engine::Vec3 position) const;
    bool IsWithinDrawableAngle(engine::Vec3 position, float range) const;
    bool IsZoomed() const;
    engine::Ref<ZoomSphere> ZoomSphereAt(float frame) const;
    /// The boss zones, in the order of the boss's visits, and the next one to visit, round and round.
    const std::vector<engine::Ref<QMVZone>>& QMVZones() const { return qmvZones; }
    engine::Ref<QMVZone> NextQMVZone();
    engine::Ref<engine::ParticleSystem> SpawnPortalFx(int index) const;
    /// A child of a defeated enemy, at its place, known to the enemy manager; a walker keeps to the middle lane.
    engine::Ref<BaseEnemy> SpawnChild(int enemyId, const engine::Transform& place);

    /// With a parent, `localPosition` is in it; without one, it is a world position under the effect container.
    engine::Ref<Pavo::Effect> CreateEffect(const std::string& fxName, engine::Vec3 localPosition,
                                           engine::Ref<engine::SceneObject> parent, bool loops, float scale,
                                           float lifetime);
    /// An effect of the common assets on the HUD, over a world point; it goes at its end unless it loops.
    engine::Ref<Pavo::Effect> CreateHudEffect(const std::string& fxName, engine::Vec3 position,
                                              std::optional<engine::Vec3> localScale = {}, bool loops = false,
                                              float lifetime = -1);
    /// A framework screen shown in the level at a world point, at a twentieth of its size.
    engine::Ref<WorldUIEffect> CreateWorldUIEffect(engine::Owned<Pavo::SScreen> screen, engine::Vec3 position);
    /// The floating label of the energy that a defeat paid, where the defeat was.
    engine::Ref<WorldUIEffect> CreateEnergyDropEffect(int amount, engine::Vec3 position);

    void EnableCamera(bool enable);
    void EnableSpawnPoint(int index, bool enable);
    void EnableAllSpawnPoints(bool enable);

    // What the waves ask of the level.
    std::optional<SpawnedEnemy> SpawnEnemy(const DataWaveItem& item, int spawnPoint) override;
    std::optional<SpawnedEnemy> SpawnEnemyAt(const DataWaveItem& item, const engine::Transform& location) override;
    void PlayEnvSound(const std::string& soundId, engine::Vec3 position, float seconds) override;
    void EnableSpawnPoint(int spawnPoint) override { EnableSpawnPoint(spawnPoint, true); }
    float SleepTimer() const override;
    void AddSkipEnergyBonus(float progress) override;
    void OnWavesSpawned() override;
    void IntroduceEnemy(int enemyInfoId) override;
    void HideSheep() override;
    void HideEnergy() override;
    void ShowWaveNumber(int wave, int waveCount) override;
    void ShowWaveAlert() override;
    void OnWaveEnd() override;
    void SetNextWaveProgress(float progress) override;
    void ShowNewSpawnAlert() override;
    void ShowEndlessWaveNumber(int wave) override;
    int EndlessRecord() const override;
    void OnNewEndlessRecord(int wave) override;
    void StartEndlessBoss(const DataEndlessWave& row) override;
    void ClearAfterBoss() override;

private:
    /// Kept: those within the radius and strictly within the band, nearest first by true horizontal distance.
    static std::vector<engine::Ref<engine::Component>> InRange(
        const std::vector<engine::Ref<engine::Component>>& objects, engine::Vec3 point, float radius, float heightUp,
        float heightDown);

    std::optional<SpawnedEnemy> Spawned(const engine::Ref<BaseEnemy>& enemy) const;
    void PlayAreaMusic() const;
    void OrderQMVZones(std::vector<engine::Ref<QMVZone>> candidates);

    engine::Ref<CameraController> m_camera;
    std::unique_ptr<WaveManager> waveMan;
    engine::Owned<EnemyManager> enemyMan;
    engine::Owned<HpManager> m_hpManager;
    engine::Owned<HotspotManager> m_hotspotManager;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Transform> m_enemyContainer;
    engine::Ref<engine::Transform> effectContainer;
    engine::Ref<engine::Transform> m_hpSheepContainer;
    engine::Ref<engine::SceneObject> m_worldObject;
    engine::Ref<GorvikActor> m_gorvik;
    std::vector<engine::Ref<TowerPoint>> m_towerPoints;
    engine::Ref<engine::Transform> m_sheepCamera;
    engine::Ref<QuadraticBezierCurve> m_sheepCurve;
    std::vector<engine::Ref<ZoomSphere>> zoomSpheres;
    engine::Ref<DangerZone> m_dangerZone;
    std::vector<engine::Ref<QMVZone>> qmvZones;
    std::size_t qmvZoneIndex = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> spawnPortalFxs;
    std::vector<engine::Ref<engine::SceneObject>> spawnPortals;
};

}  // namespace Kz9Tower
