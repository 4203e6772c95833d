#pragma once

#include <algorithm>
#include <vector>

#include "games/herosar/session/Picks.h"
#include "games/herosar/targets/TargetRangeSpot.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// Something to shoot at. It counts hits, awards points and time, and falls. Its solid collider must be on the same
/// object.
class TargetRangeTarget final : public engine::Component {
public:
    static constexpr int kSpecialTargetScoreThreshold = 1000;

    static void Describe(engine::Type<TargetRangeTarget>& type);

    /// Shows a hit mark in a hero's colour.
    static void ShowMark(engine::Transform& mark, SkeelPick hero);

    /// With `applyHitEffect` the next hit mark appears.
    void HitTarget(bool applyHitEffect);
    /// The mark of the next hit.
    engine::Transform& GetCurrentSubtarget() const { return GetSubtarget(curHits); }
    /// The target's own transform if there is no such mark.
    engine::Transform& GetSubtarget(int which) const;
    bool IsDown() const { return targetDown; }
    int GetCurHits() const { return curHits; }
    int GetHitsLeft() const { return std::max(hitsRequired - curHits, 0); }
    void ResetHits() { curHits = 0; }

    void AssignControl(engine::Ref<TargetRangeControl> newControl) { control = newControl; }
    void SetFacingPoint(engine::Ref<engine::Transform> point) { facingPoint = point; }
    bool GetTrackFacingPoint() const { return trackingFacingPoint; }
    void SetTrackFacingPoint(bool state) { trackingFacingPoint = state; }
    void UpdateTrackFacingPoint();
    /// Takes over a pole or a rope, and destroys the one before it.
    void SetAttachment(engine::SceneObject& obj);

    /// The motion that brings it in, holds it and takes it away.
    void SetSequence(engine::Sequence seq) { moveSeq = seq; }
    void PauseSequence(bool state) { state ? moveSeq.Pause() : moveSeq.Play(); }
    void EndSequence() { moveSeq.Kill(); }
    void ClearAllTweens();

    bool isPenalty = false;  ///< A friend: its points are subtracted.
    int scoreValue = 100;
    int hitsRequired = 1;
    bool pointsPerHit = false;
    float timeBonus = 0;  ///< Seconds.
    bool canSlide = true, canHang = false, canPopup = false;
    bool animateOutOnTakedown = true;           ///< Whoever clears this removes the target.
    engine::Ref<engine::Transform> rootMotion;  ///< What wiggles and falls; by default all of it.
    engine::Ref<engine::Transform> attachPoint;
    std::vector<engine::Ref<engine::Transform>> subTargets;  ///< The hit marks, in order.
    engine::Ref<TargetRangeSpot> spawnSpot;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { EndSequence(); }

    engine::Transform& MovingPart() const { return rootMotion ? *rootMotion : transform(); }
    void AwardPoints();
    void AwardTime();
    void TakeDown();

    engine::Ref<TargetRangeControl> control;
    engine::Ref<engine::Transform> facingPoint;
    engine::Ref<engine::SceneObject> attachment;
    engine::Sequence moveSeq;
    int curHits = 0;
    bool targetDown = false;
    bool trackingFacingPoint = true;
};

}  // namespace com::lantermoss::kestroar
