#pragma once

#include <vector>

#include "games/herosar/hud/TargetRangeReticle.h"
#include "games/herosar/shots/TargetRangeHandManager.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/core/Ref.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// The middle of the screen aims. A target that stays there is locked, and shot at for as long as the lock holds.
class RangeAim {
public:
    static constexpr float kMaxLockOnTime = 0.3f;  ///< Seconds to the first shot.
    static constexpr float kMaxSuccessiveLockTime = 0.6f;
    static constexpr int kExtraReticleCount = 2;

    /// One of the further shots that come with a special shot of `WYNDE`. It lasts until its shot has landed.
    struct ExtraAim {
        engine::Ref<TargetRangeReticle> reticle;
        engine::Ref<TargetRangeTarget> target;
        int hitsWhenShot = -1;
    };

    explicit RangeAim(TargetRangeControl& control) : control(control) {}

    void Start();
    void Update();
    /// Drops every lock, and hides the reticles.
    void Stop();
    ShotType GetShotType(bool special) const;

    engine::Ref<TargetRangeTarget> lockedTarget() const { return locked; }
    const std::vector<ExtraAim>& extraAims() const { return extras; }

private:
    void AimAt(engine::Ref<TargetRangeTarget> target);
    bool IsLockNearCenter() const;
    void ReleaseLock();
    void HoldTargetLock();
    void FireAtNeighbours();
    std::vector<engine::Ref<TargetRangeTarget>> NearestNeighbours() const;
    void FireAtTarget(TargetRangeReticle& reticle, TargetRangeTarget& target, bool special);
    static void Drop(ExtraAim& extra);

    TargetRangeControl& control;
    engine::Ref<TargetRangeTarget> locked;
    float curLockOnTime = 0;
    std::vector<ExtraAim> extras;
    bool playedVoWyndeMulti = false;
};

}  // namespace com::lantermoss::kestroar
