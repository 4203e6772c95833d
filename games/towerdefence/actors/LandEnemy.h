#pragma once

#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/towerdefence/actors/BaseEnemy.h"

namespace Kz9Tower {

/// An enemy that walks the land paths of the graph, keeping to its lane's areas of the ground.
class LandEnemy : public BaseEnemy {
public:
    static constexpr int kLaneMasks[] = {129, 65, 257};  ///< Area 0 with area 7, 6 or 8.

    static void Describe(engine::Type<LandEnemy>& type);

    int lane = -1;  ///< 0 to 2; -1 lets the record decide.

protected:
    void OnStart() override;
    void GoToNextTarget() override;
    /// The agent's area mask, from the lane.
    virtual void GenerateMask();
};

/// A walker that takes a shortcut of the path once it is open, over ground of area 5 as well as its lane's.
class LandShortcutEnemy : public LandEnemy {
public:
    static constexpr int kShortcutArea = 1 << 5;

    static void Describe(engine::Type<LandShortcutEnemy>& type) { type.Base<LandEnemy>(); }

protected:
    void GoToNextTarget() override;
    void GenerateMask() override;
};

/// A walker that stops at a closed shortcut, weaves it open for its row's `defilerWait` seconds of unstopped time
/// (a sleep starts the count again), and walks on through it, opening it for every walker after it.
class ShortcutMakerEnemy final : public LandShortcutEnemy {
public:
    static void Describe(engine::Type<ShortcutMakerEnemy>& type) { type.Base<LandShortcutEnemy>(); }

    bool Launching() const { return launching; }
    void SetAsleep(bool value) override;
    void OnDefeat(bool withoutEffects) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void GoToNextTarget() override;
    void ReachedTarget() override;
    void FinishShortcut();

    bool launching = false;
    float launchTimer = 0;
    engine::Ref<engine::Animator> defilerFx;
    engine::Ref<engine::Animator> currentPath;
    engine::Ref<Pavo::MultiAudioSource> audioSource;
};

}  // namespace Kz9Tower
