#pragma once

#include <vector>

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/render/MeshRenderer.h"

namespace Kz9Tower {

/// A bush that may hide a sheep or a packet of energy, which the waves put there. A bush that hides something shakes
/// now and then; the hero scans it and takes what it holds.
class Hotspot final : public CameraAccessible {
public:
    static constexpr float TIME_FOR_SHAKE_MIN = 1.5f;
    static constexpr float TIME_FOR_SHAKE_MAX = 2.5f;

    enum class HotspotItem { NONE = 0, SHEEP = 1, ENERGY = 2 };

    static void Describe(engine::Type<Hotspot>& type);

    bool Empty() const { return item == HotspotItem::NONE; }
    bool HasEnergy() const { return item == HotspotItem::ENERGY; }
    void SetSheep();
    void SetEnergy(int amount);
    /// What it held, which it holds no more.
    HotspotItem TakeItem(int& energyAmount);
    void ShowScanned(bool active);
    void FreezeObject(bool active);
    void ResetShakeTimer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Animator> bushAnimator;
    engine::Ref<engine::Renderer> bush;
    engine::Ref<engine::Renderer> scanBush;
    engine::Ref<Pavo::MultiAudioSource> audioSource;
    HotspotItem item = HotspotItem::NONE;
    int energyAmount = 0;
    float timeForShake = 0;
    bool objectFrozen = false;
};

/// The bushes of a level, the children of "Hotspots", where waves hide their sheep and energy.
class HotspotManager final : public engine::Object {
public:
    HotspotManager();

    void AddSheep();
    void AddEnergy(int amount);
    void FreezeHotspots(bool active);
    /// One of the empty ones at random, or none.
    engine::Ref<Hotspot> GetEmptyHotspot() const;
    const std::vector<engine::Ref<Hotspot>>& Hotspots() const { return hotspots; }

private:
    std::vector<engine::Ref<Hotspot>> hotspots;
};

}  // namespace Kz9Tower
