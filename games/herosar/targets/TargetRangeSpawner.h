#pragma once

#include <vector>

#include "games/herosar/targets/TargetPlaces.h"
#include "games/herosar/targets/TargetRangePath.h"
#include "games/herosar/targets/TargetRangeSpot.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "games/herosar/targets/TargetRangeTargetSpecific.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// What comes up in one round. The targets are templates; times are seconds.
struct TargetRound {
    static void Describe(engine::Type<TargetRound>& type);

    std::vector<engine::Ref<TargetRangeTarget>> targets, rareTargets, friendlyTargets;
    float rareChance = 0.05f;
    int rareLimit = -1;  ///< Standing at once; below 1 there is no limit.
    float friendlyChance = 0.05f;
    int friendlyLimit = -1;
    engine::Vec2 minMaxFrequency{1, 1};  ///< Between two spawns.
    bool allowPopup = true, allowSlide = true, allowHang = true;
    bool hangTargetsShouldSwing = false;  ///< Targets that can only hang arrive with the carrier.
    float popupTime = 5;
    float slideTime = 10;
    float roundTime = 30;
};

/// Decides which target comes up when and where, and gives each its motion. No two share a place.
///
/// From the second round on, the photo target comes when a third of the time has gone, and the time target after two
/// thirds.
class TargetRangeSpawner final : public engine::Component {
public:
    using Target = engine::Ref<TargetRangeTarget>;
    using Spots = std::vector<engine::Ref<TargetRangeSpot>>;

    static void Describe(engine::Type<TargetRangeSpawner>& type);

    void AssignControl(engine::Ref<TargetRangeControl> newControl) { control = newControl; }
    void SetUpPathData(const std::vector<engine::Ref<TargetRangePath>>& newTargetPaths);
    void SetUpSpotData(Spots newTargetSpots) { popups.SetSpots(std::move(newTargetSpots)); }
    /// Those of the pop-up spots on which the photo target may stand.
    void SetUpBackSpotData(Spots spots) { targetSpotsBack = std::move(spots); }
    void SetUpRuvikSpotData(Spots ruvikTargetSpots) { ruvikSpots.SetSpots(std::move(ruvikTargetSpots)); }

    /// An invalid number is logged, and changes nothing.
    void SetRound(int roundNum);
    void SetSpawnerActive(bool state) { spawnerActive = state; }
    void SetTargetsPaused(bool state);
    /// Sends the standing targets away.
    void CleanUpTargets();
    /// For a new game.
    void ResetSpawnState() { totalSpecialSpawns = 0; }

    /// A copy of the template on a place that it can use; absent if none is free. Without an uptime it stays as the
    /// round says.
    Target SpawnTarget(Target target, float uptime = 0);
    int GetCurRareCount();
    int GetCurFriendlyCount();
    bool CheckCurRareLimit();
    bool CheckCurFriendlyLimit();

    engine::Ref<engine::Transform> targetContainer;  ///< The parent of all targets.
    engine::Ref<engine::SceneObject> targetHangContainer;
    engine::Ref<engine::SceneObject> targetSpotRuvik;  ///< Holds the spots that this hero has in place of rails.
    engine::Ref<TargetRangeTargetSpecific> targetSwingObject;  ///< The carrier.
    engine::Ref<engine::Transform> facingPoint;
    std::vector<TargetRound> rounds;
    std::vector<Target> bonusTargets;
    std::vector<engine::Vec2> bonusUptimeGaptime;  ///< By round. One without an entry has no bonus or time targets.
    Target timeTarget;
    float timeTargetChance = 0.1f;  ///< That it comes in place of a bonus target.
    Target specialTarget;
    float specialTargetChance = 0.01f;
    int specialTargetLimit = 1;  ///< In a game; it does not hold back the scheduled ones.
    float specialTargetTime = 10;
    engine::Ref<engine::SceneObject> attachmentPole, attachmentRope;

private:
    void OnStart() override;
    void OnUpdate() override;

    // When.
    const TargetRound& round() const { return rounds.at(curRound); }
    void SpawnScheduled();
    Target SpawnNext();
    Target SpawnSpecial();
    Target SpawnTimeTarget();
    Target DrawOrdinary() const;
    void UpdateBonus();
    void UpdateCarrier();

    // Where.
    TargetSpawnPos DrawKind(const TargetRangeTarget& target) const;
    TargetPlaces& PlacesOf(TargetSpawnPos kind);
    int FreeBackSpot() const;
    TargetRangeTarget& MakeTarget(const TargetRangeTarget& prefab);

    // How.
    void PutTargetOnPath(TargetRangeTarget& target, int which, float uptime, bool reverse);
    void PutTargetOnHang(TargetRangeTarget& target, int which, float uptime);
    void PutTargetOnSpot(TargetRangeTarget& target, TargetPlaces& places, int which, float uptime);
    void InitTarget(TargetRangeTarget& target, engine::Vec3 startPos);
    void SpawnSwingingTarget(Target target);
    bool AllowsExtraMotion(float uptime) const;

    engine::Ref<TargetRangeControl> control;
    std::vector<std::vector<engine::Vec3>> targetPathPositions;  ///< In the container's space.
    TargetPlaces rails, hangs, popups, ruvikSpots;
    Spots targetSpotsBack;

    bool spawnerActive = false;
    int curRound = -1;
    float curSpawnTimer = 0, curBonusTimer = 0, swingSpawnTimer = 0, totalActiveTimer = 0;
    std::vector<Target> curRareSpawns, curFriendlySpawns;
    int totalSpecialSpawns = 0;
    bool specialSpawnedThisRound = false;
    bool timeBonusSpawnedThisRound = false;
    engine::Sequence targetSwingSeq;
    int reservedSwingSpot = -1;
    bool swingHasSpawned = false;
};

}  // namespace com::lantermoss::kestroar
