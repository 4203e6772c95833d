/*
 * Runs the spawning of a round from frame to frame. OnUpdate counts the timers down and lets the
 * scheduled, ordinary, bonus and carrier draws pick a template. SpawnTarget then finds a kind of
 * place and a free index, clones the template and hands it to a PutTarget method, which builds the
 * motion and enters the clone among the occupants of that place. Those occupant lists are the
 * shared state: a target destroyed at the end of its sequence leaves an empty reference, which
 * frees the place. AssignControl has to come before SetRound, which uses the control, and nothing
 * spawns until a round is set and the spawner is active.
 */
#include "games/herosar/targets/TargetRangeSpawner.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/Debug.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/Picks.h"
#include "games/herosar/targets/TargetMotion.h"
#include "games/herosar/targets/TargetPlaces.h"
#include "games/herosar/targets/TargetRangeTargetSpecific.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace TargetMotion;

namespace {

constexpr float kSpecialAtTimeLeft = 0.66f;
constexpr float kTimeTargetAtTimeLeft = 0.33f;
constexpr float kTimeTargetLengthLimit = 60;  ///< Seconds into a round, so that it cannot go on for ever.
constexpr float kHangSpawnHeightOffset = 1;
constexpr float kHangRemoveHeightOffset = 2;
// An index that counts from 0, so the extra motion begins in the fourth round.
constexpr int kAdvancedMotionRound = 3;
constexpr float kAdvancedMotionUptime = 2;
constexpr float kSwayReach = 0.3f;
// MakeTiltSwap takes this off both of its rests and splits it between its two leans.
constexpr float kTiltSwapSeconds = 0.5f;

// Drops the references that have gone empty before it counts, so a destroyed target stops counting
// towards a limit without having to report it. The caller's list is changed.
int GetCleanedTargetListCount(std::vector<Ref<TargetRangeTarget>>& list) {
    std::erase_if(list, [](const auto& target) { return !target; });
    return static_cast<int>(list.size());
}

// Closes the sequences built below and the exits in CleanUpTargets. Destroying the object is what
// frees its place.
Callback<> Removal(TargetRangeTarget& target) {
    return {target, [&target] { Destroy(target.object()); }};
}

void Flip(TargetRangeTarget& target) {
    if (const auto look = target.object().GetComponentInChildren<TargetRangeTargetSpecific>())
        look->SetTargetFlip(true);
}

// The height is measured from the spot and not from the target, so the exit ends at the same level
// even if it starts in the middle of another motion.
Tween Unhang(Transform& target, const TargetRangeSpot& spot) {
    return MakeUnhangTween(target, spot.transform().localPosition().y + kHangRemoveHeightOffset);
}

/// Half way through its time the target leans over to the spot's other side.
Sequence MakeTiltSwap(Transform& target, TargetRangeSpot& spot, float uptime) {
    // The angles are read now, while FlipZRot runs later in the sequence, so the last lean ends
    // opposite to the tilt that the spot had at the spawn.
    const Vec3 angles = spot.transform().localEulerAngles();
    // An uptime of 5 gives 2 seconds: rest 2, lean 0.25 to zero, lean 0.25 to the other side, rest
    // 2. AllowsExtraMotion admits uptimes above 2, so the rest stays above half a second.
    const float rest = uptime / 2 - kTiltSwapSeconds;
    const auto lean = [&](float z) {
        return Tween::LocalRotate(target, angles.WithZ(z), kTiltSwapSeconds / 2).SetEase(Ease::Linear);
    };
    return Sequence::Make(target)
        .AppendInterval(rest)
        .AppendCallback({spot, &TargetRangeSpot::FlipZRot})
        .Append(lean(0))
        .Append(lean(-angles.z))
        .AppendInterval(rest);
}

}  // namespace

void TargetRound::Describe(Type<TargetRound>& type) {
    type.Field("targets", &TargetRound::targets)
        .Field("rareTargets", &TargetRound::rareTargets)
        .Field("friendlyTargets", &TargetRound::friendlyTargets)
        .Field("rareChance", &TargetRound::rareChance)
        .Field("rareLimit", &TargetRound::rareLimit)
        .Field("friendlyChance", &TargetRound::friendlyChance)
        .Field("friendlyLimit", &TargetRound::friendlyLimit)
        .Field("minMaxFrequency", &TargetRound::minMaxFrequency)
        .Field("allowPopup", &TargetRound::allowPopup)
        .Field("allowSlide", &TargetRound::allowSlide)
        .Field("allowHang", &TargetRound::allowHang)
        .Field("hangTargetsShouldSwing", &TargetRound::hangTargetsShouldSwing)
        .Field("popupTime", &TargetRound::popupTime)
        .Field("slideTime", &TargetRound::slideTime)
        .Field("roundTime", &TargetRound::roundTime);
}

void TargetRangeSpawner::Describe(Type<TargetRangeSpawner>& type) {
    type.Field("targetContainer", &TargetRangeSpawner::targetContainer)
        .Field("targetHangContainer", &TargetRangeSpawner::targetHangContainer)
        .Field("targetSpotRuvik", &TargetRangeSpawner::targetSpotRuvik)
        .Field("targetSwingObject", &TargetRangeSpawner::targetSwingObject)
        .Field("facingPoint", &TargetRangeSpawner::facingPoint)
        .Field("rounds", &TargetRangeSpawner::rounds)
        .Field("bonusTargets", &TargetRangeSpawner::bonusTargets)
        .Field("bonusUptimeGaptime", &TargetRangeSpawner::bonusUptimeGaptime)
        .Field("timeTarget", &TargetRangeSpawner::timeTarget)
        .Field("timeTargetChance", &TargetRangeSpawner::timeTargetChance)
        .Field("specialTarget", &TargetRangeSpawner::specialTarget)
        .Field("specialTargetChance", &TargetRangeSpawner::specialTargetChance)
        .Field("specialTargetLimit", &TargetRangeSpawner::specialTargetLimit)
        .Field("specialTargetTime", &TargetRangeSpawner::specialTargetTime)
        .Field("attachmentPole", &TargetRangeSpawner::attachmentPole)
        .Field("attachmentRope", &TargetRangeSpawner::attachmentRope);
}

// The hang spots are collected here from their container; the other kinds of place come in through
// the SetUp methods.
void TargetRangeSpawner::OnStart() {
    // The range is still hidden.
    if (targetHangContainer)
        hangs.SetSpots(targetHangContainer->GetComponentsInChildren<TargetRangeSpot>(Inactive::Include));
    if (targetSwingObject) targetSwingObject->object().SetActive(false);
}

// Replaces the earlier rails. World positions become positions in the container's space, because
// PutTargetOnPath moves the targets by local coordinates.
void TargetRangeSpawner::SetUpPathData(const std::vector<Ref<TargetRangePath>>& newTargetPaths) {
    targetPathPositions.clear();
    for (const Ref<TargetRangePath>& path : newTargetPaths) {
        std::vector<Vec3> points = path->GetWaypointPositions();
        for (Vec3& point : points) point = targetContainer->InverseTransformPoint(point);
        // A path without points is left out, so PutTargetOnPath can rely on front(). Indexes
        // therefore count the kept paths: if the second of three is empty, the third becomes rail
        // 1.
        if (!points.empty()) targetPathPositions.push_back(std::move(points));
    }
    // Rails have no spots, so their occupants are sized here to match the positions.
    rails.occupants.resize(targetPathPositions.size());
}

void TargetRangeSpawner::SetRound(int roundNum) {
    if (!IsIndex(rounds, roundNum))
        return Debug::Log(fmt::format("invalid round number {} given to spawner", roundNum));
    // round() reads curRound, so this has to be set before the round time is fetched through it.
    curRound = roundNum;
    control->SetRoundImage(roundNum);
    control->roundTime = round().roundTime;
    // totalSpecialSpawns is left as it is, since it counts for the whole game and not for a round.
    specialSpawnedThisRound = timeBonusSpawnedThisRound = false;
    // With the timers at 0, an ordinary spawn and a bonus are both due on the first active frame.
    curBonusTimer = totalActiveTimer = curSpawnTimer = 0;
}

void TargetRangeSpawner::SetTargetsPaused(bool state) {
    for (const TargetPlaces* places : {&rails, &hangs, &popups, &ruvikSpots}) {
        for (const Target& target : places->occupants) {
            if (target) target->PauseSequence(state);
        }
    }
    // The carrier is not among the occupants, so its sequence is paused and resumed separately.
    state ? targetSwingSeq.Pause() : targetSwingSeq.Play();
}

void TargetRangeSpawner::CleanUpTargets() {
    const auto sendAway = [](const TargetPlaces& places, auto leave) {
        for (const Target& target : places.occupants) {
            // A target that is already down is passed over and left to its own takedown.
            if (!target || target->IsDown()) continue;
            // The old motion has to end before the exit starts. Otherwise the two would move the
            // target at the same time, and a later kill would take the exit with it.
            target->ClearAllTweens();
            target->SetTrackFacingPoint(false);
            leave(target->transform(), target->spawnSpot).OnComplete(Removal(*target));
        }
    };
    const auto duck = [](Transform& target, auto spot) { return MakePopupMoveSeq(target, *spot->hidePosition); };
    sendAway(rails, [](Transform& target, auto) { return MakePopTween(target, false); });
    sendAway(hangs, [](Transform& target, auto spot) { return Unhang(target, *spot); });
    sendAway(popups, duck);
    sendAway(ruvikSpots, duck);

    if (!targetSwingSeq) return;
    // A kill before the drop keeps the drop from running later, when reservedSwingSpot is -1 and
    // no longer an index.
    targetSwingSeq.Kill();
    swingHasSpawned = false;
    reservedSwingSpot = -1;
}

int TargetRangeSpawner::GetCurRareCount() { return GetCleanedTargetListCount(curRareSpawns); }

int TargetRangeSpawner::GetCurFriendlyCount() { return GetCleanedTargetListCount(curFriendlySpawns); }

// A limit of 2 refuses a third target while two are standing; 0 and -1 refuse none.
bool TargetRangeSpawner::CheckCurRareLimit() {
    return round().rareLimit >= 1 && GetCurRareCount() >= round().rareLimit;
}

bool TargetRangeSpawner::CheckCurFriendlyLimit() {
    return round().friendlyLimit >= 1 && GetCurFriendlyCount() >= round().friendlyLimit;
}

void TargetRangeSpawner::OnUpdate() {
    // round() uses at(), which would throw for the -1 that curRound holds before the first
    // SetRound.
    if (!spawnerActive || curRound < 0) return;
    curSpawnTimer -= Time::Delta();
    totalActiveTimer += Time::Delta();
    if (curRound > 0) SpawnScheduled();
    // A spawn that finds no place is tried again on the next frame.
    if (curSpawnTimer <= 0 && SpawnNext())
        curSpawnTimer = Random::Range(round().minMaxFrequency.x, round().minMaxFrequency.y);
    UpdateBonus();
    if (round().hangTargetsShouldSwing) UpdateCarrier();
}

// The flags are set on success, so a scheduled target that finds no place is tried again on the
// following frames. A special target drawn by chance in SpawnNext sets the same flag and so stands
// in for the scheduled one.
void TargetRangeSpawner::SpawnScheduled() {
    const float timeLeft = control->GetRemainingTimePercent();
    if (!specialSpawnedThisRound && timeLeft <= kSpecialAtTimeLeft) SpawnSpecial();
    if (!timeBonusSpawnedThisRound && timeLeft <= kTimeTargetAtTimeLeft && totalActiveTimer < kTimeTargetLengthLimit)
        SpawnTimeTarget();
}

// Rolls for rare, friendly and special targets in that order and falls back to an ordinary one. A
// later chance applies to what the earlier rolls leave: at 0.05 each, with no limit reached,
// friendly targets make up 0.95 * 0.05, or 4.75 percent of the draws. A group that is chosen but
// finds no place ends the draw with nothing, and the next frame rolls anew.
Ref<TargetRangeTarget> TargetRangeSpawner::SpawnNext() {
    const auto spawnInto = [this](std::vector<Target>& standing, const std::vector<Target>& prefabs) {
        const Target made = SpawnTarget(AnyOf(prefabs));
        if (made) standing.push_back(made);
        return made;
    };
    const TargetRound& now = round();
    if (!now.rareTargets.empty() && Random::Unit() <= now.rareChance && !CheckCurRareLimit())
        return spawnInto(curRareSpawns, now.rareTargets);
    if (!now.friendlyTargets.empty() && Random::Unit() <= now.friendlyChance && !CheckCurFriendlyLimit())
        return spawnInto(curFriendlySpawns, now.friendlyTargets);
    // The count includes the scheduled spawns. With a limit of 1, one scheduled special target
    // rules out these chance draws until ResetSpawnState.
    if (curRound > 0 && Random::Unit() <= specialTargetChance && totalSpecialSpawns < specialTargetLimit)
        return SpawnSpecial();
    return SpawnTarget(DrawOrdinary());
}

// In a round with a carrier, templates that can do nothing but hang are left out here, because
// UpdateCarrier picks from exactly those.
Ref<TargetRangeTarget> TargetRangeSpawner::DrawOrdinary() const {
    const std::vector<Target>& targets = round().targets;
    if (!round().hangTargetsShouldSwing) return AnyOf(targets);
    std::vector<Target> candidates;
    for (const int i : Indices(targets.size())) {
        if (!targets[i]) {
            Debug::LogWarning("invalid target object found at index " + Strings::Of(i));
        } else if (targets[i]->canPopup || targets[i]->canSlide) {
            candidates.push_back(targets[i]);
        }
    }
    return AnyOf(candidates);
}

Ref<TargetRangeTarget> TargetRangeSpawner::SpawnSpecial() {
    const Target made = SpawnTarget(specialTarget);
    if (!made) return nullptr;
    specialSpawnedThisRound = true;
    ++totalSpecialSpawns;
    return made;
}

Ref<TargetRangeTarget> TargetRangeSpawner::SpawnTimeTarget() {
    if (!IsIndex(bonusUptimeGaptime, curRound)) return nullptr;
    // The x of an entry is the uptime of a bonus target, and the time target gets twice that: 3
    // becomes 6 seconds.
    const Target made = SpawnTarget(timeTarget, 2 * bonusUptimeGaptime[curRound].x);
    if (made) timeBonusSpawnedThisRound = true;
    return made;
}

// The gap runs from the appearance of one bonus target to that of the next, not from its
// departure. While no spawn succeeds the timer stays at or below 0, and the roll and the pick are
// made again on the next frame.
void TargetRangeSpawner::UpdateBonus() {
    curBonusTimer -= Time::Delta();
    if (curBonusTimer > 0 || !IsIndex(bonusUptimeGaptime, curRound)) return;
    const auto [uptime, gap] = bonusUptimeGaptime[curRound];
    // A time target that comes this way also sets timeBonusSpawnedThisRound, so the scheduled one
    // no longer follows in that round.
    const bool givesTime =
        curRound > 0 && totalActiveTimer < kTimeTargetLengthLimit && Random::Unit() <= timeTargetChance;
    if (givesTime ? SpawnTimeTarget() : SpawnTarget(AnyOf(bonusTargets), uptime)) curBonusTimer = gap;
}

// reservedSwingSpot holds a hang spot from the moment the carrier sets out until the target it
// dropped is gone. swingHasSpawned tells apart the two reasons for which that spot can be empty:
// not filled yet, or vacated again.
void TargetRangeSpawner::UpdateCarrier() {
    swingSpawnTimer -= Time::Delta();
    if (swingHasSpawned && !At(hangs.occupants, reservedSwingSpot)) {
        swingHasSpawned = false;
        reservedSwingSpot = -1;
    }
    if (swingSpawnTimer > 0) return;
    // The timer restarts even if the last delivery still holds its spot, so the next carrier waits
    // for a later expiry instead of setting out the moment the spot is free.
    swingSpawnTimer = Random::Range(round().minMaxFrequency.x, round().minMaxFrequency.y);
    if (reservedSwingSpot >= 0) return;
    std::vector<Target> candidates = round().targets;
    std::erase_if(candidates, [](const Target& target) {
        return !target || !target->canHang || target->canPopup || target->canSlide;
    });
    SpawnSwingingTarget(AnyOf(candidates));
}

Ref<TargetRangeTarget> TargetRangeSpawner::SpawnTarget(Target target, float uptime) {
    TargetSpawnPos kind = target && curRound >= 0 ? DrawKind(*target) : TargetSpawnPos::NONE;
    if (kind == TargetSpawnPos::NONE) return nullptr;
    const bool isSpecial = target == specialTarget;
    // The special target stands on a pop-up spot whatever kind was drawn. It still needs one kind
    // that both it and the round allow, or it has been turned away above.
    if (isSpecial) kind = TargetSpawnPos::POPUP;
    TargetPlaces& places = PlacesOf(kind);
    // The hang search is given the carrier's reserved index, so that no target is put where the
    // carrier is about to drop one.
    const int which = isSpecial ? FreeBackSpot()
                                : places.GetRandomUnoccupiedSpot(kind == TargetSpawnPos::HANG ? reservedSwingSpot : -1);
    // Checked before the clone is made, so a spawn without a place leaves no object behind.
    if (which < 0) return nullptr;

    TargetRangeTarget& made = MakeTarget(*target);
    const float usualTime = isSpecial ? specialTargetTime : round().popupTime;
    const float givenTime = kind == TargetSpawnPos::TRACK ? round().slideTime : uptime;
    // With a popupTime of 5, a pop-up target stays 5 seconds for an uptime of 0 and 3 seconds for
    // an uptime of 3. A slide along a rail lasts slideTime in either case.
    const float time = uptime > 0 ? givenTime : usualTime;
    // The list is compared and not the kind, because PlacesOf can answer TRACK with ruvikSpots,
    // and those need the pop-up motion.
    if (&places == &rails) {
        PutTargetOnPath(made, which, round().slideTime, CoinFlip());
    } else if (&places == &hangs) {
        PutTargetOnHang(made, which, time);
    } else {
        PutTargetOnSpot(made, places, which, time);
    }

    if (isSpecial) {
        if (const auto frame = made.object().GetComponentInChildren<TargetRangePhoto>())
            frame->SetPhoto(control->GetSavedPhotoSprite());
        control->scoring.PlaySpecialTargetVO();
    }
    if (target == timeTarget) control->scoring.PlayTimerTargetVO();
    return made;
}

// Both the template and the round have to allow a kind. A template that can hang and pop up, in a
// round without hanging, is left with POPUP; NONE means that the two have nothing in common.
TargetSpawnPos TargetRangeSpawner::DrawKind(const TargetRangeTarget& target) const {
    std::vector<TargetSpawnPos> kinds;
    if (target.canHang && round().allowHang) kinds.push_back(TargetSpawnPos::HANG);
    if (target.canPopup && round().allowPopup) kinds.push_back(TargetSpawnPos::POPUP);
    if (target.canSlide && round().allowSlide) kinds.push_back(TargetSpawnPos::TRACK);
    return kinds.empty() ? TargetSpawnPos::NONE : Random::Pick(kinds);
}

TargetPlaces& TargetRangeSpawner::PlacesOf(TargetSpawnPos kind) {
    if (kind == TargetSpawnPos::HANG) return hangs;
    if (kind == TargetSpawnPos::POPUP) return popups;
    return control->GetCurSkeel() == SkeelPick::RUVIK ? ruvikSpots : rails;
}

// Returns an index into popups, not into targetSpotsBack. The test leaves its last index behind as
// a side effect, so this relies on the search stopping at the first hit. A back spot that is not
// among the pop-up spots gives an index past the end and counts as taken.
int TargetRangeSpawner::FreeBackSpot() const {
    int index = -1;
    const auto isFree = [&](int back) {
        index = static_cast<int>(std::ranges::find(popups.spots, targetSpotsBack[back]) - popups.spots.begin());
        return IsIndex(popups.occupants, index) && !popups.occupants[index];
    };
    return SearchFromAny(targetSpotsBack.size(), isFree) < 0 ? -1 : index;
}

// The clone stands at the container's own position until the caller places it, gives it a sequence
// and enters it as an occupant.
TargetRangeTarget& TargetRangeSpawner::MakeTarget(const TargetRangeTarget& prefab) {
    TargetRangeTarget& made = Clone(prefab, Placement{targetContainer, targetContainer->position(), Quat::Identity});
    made.AssignControl(control);
    made.SetTrackFacingPoint(false);
    if (const auto look = made.object().GetComponentInChildren<TargetRangeTargetSpecific>())
        look->EnableTargetFor(control->GetCurSkeel(), control->GetCurVillain());
    return made;
}

// The position comes first, because the turn towards the facing point depends on it. This single
// turn is made even while tracking is off.
void TargetRangeSpawner::InitTarget(TargetRangeTarget& target, Vec3 startPos) {
    target.transform().SetLocalPosition(startPos);
    target.SetFacingPoint(facingPoint);
    target.UpdateTrackFacingPoint();
}

bool TargetRangeSpawner::AllowsExtraMotion(float uptime) const {
    return curRound >= kAdvancedMotionRound && uptime > kAdvancedMotionUptime;
}

void TargetRangeSpawner::PutTargetOnPath(TargetRangeTarget& target, int which, float uptime, bool reverse) {
    // A copy, since reversing must not turn the stored rail around for later targets.
    std::vector<Vec3> points = targetPathPositions.at(which);
    if (reverse) {
        std::ranges::reverse(points);
        Flip(target);
    }
    if (attachmentPole) target.SetAttachment(Clone(*attachmentPole));
    // Starts one unit below the first point, so that the target can pop up onto the rail.
    InitTarget(target, points.front() + Vec3::Down);

    Transform& place = target.transform();
    const auto face = [&target](bool state) {
        return Callback<>(target, [&target, state] { target.SetTrackFacingPoint(state); });
    };
    // Tracking is switched on after the target has popped up and off before it leaves, so it turns
    // with the facing point during the slide alone.
    target.SetSequence(Sequence::Make(target)
                           .Append(MakePopTween(place, true))
                           .AppendCallback(face(true))
                           .Append(Tween::LocalPath(place, points, uptime).SetEase(Ease::Linear))
                           .AppendCallback(face(false))
                           .Append(MakePopTween(place, false))
                           .AppendCallback(Removal(target)));
    rails.occupants.at(which) = target;
}

void TargetRangeSpawner::PutTargetOnHang(TargetRangeTarget& target, int which, float uptime) {
    TargetRangeSpot& spot = *hangs.spots.at(which);
    const Vec3 rest = spot.transform().localPosition();
    if (attachmentRope) target.SetAttachment(Clone(*attachmentRope));
    // For a spot at height 3 the target starts at 4, comes down to 3 and finally leaves towards 5.
    InitTarget(target, rest + Vec3::Up * kHangSpawnHeightOffset);
    // CleanUpTargets needs the spot to work out the exit.
    target.spawnSpot = spot;

    Transform& place = target.transform();
    const Sequence motion =
        Sequence::Make(target)
            .AppendCallback(
                {this, [this] { AudioPlayer::PlaySFXFromSceneAudioPlayer(control->audioList->targetHangSFX); }})
            .Append(MakeHangTween(place, rest.y));
    if (AllowsExtraMotion(uptime) && CoinFlip()) {
        // The first coin picks the target's right or up axis, the second the direction along it.
        // The axis is converted to the container's space, and the sway fills the uptime in place
        // of the plain wait.
        const Vec3 axis = targetContainer->InverseTransformDirection(CoinFlip() ? place.right() : place.up());
        motion.Append(MakeSwaySeq(place, axis * (CoinFlip() ? -kSwayReach : kSwayReach), uptime));
    } else {
        motion.AppendInterval(uptime);
    }
    target.SetSequence(motion.Append(Unhang(place, spot)).AppendCallback(Removal(target)));
    hangs.occupants.at(which) = target;
}

void TargetRangeSpawner::PutTargetOnSpot(TargetRangeTarget& target, TargetPlaces& places, int which, float uptime) {
    TargetRangeSpot& spot = *places.spots.at(which);
    // The spot is tilted before its transform is handed to MakePopupMoveSeq, so the target comes
    // up at the new tilt.
    spot.SetRandomZRot();
    if (spot.isTiltedLeft) Flip(target);
    if (attachmentPole) target.SetAttachment(Clone(*attachmentPole));
    Transform& place = target.transform();
    // The start pose is that of the hide position. InitTarget is not used, so these targets are
    // given no facing point.
    place.SetPosition(spot.hidePosition->position());
    place.SetRotation(spot.hidePosition->rotation());
    place.SetLocalScale(spot.transform().localScale());
    target.spawnSpot = spot;

    const Sequence motion = Sequence::Make(target).Append(MakePopupMoveSeq(place, spot.transform()));
    // Leaning over needs a spot that permits it and that stands at full tilt, not at a random
    // angle in between.
    if (AllowsExtraMotion(uptime) && spot.maxVarianceOnly && spot.allowSwingToOtherSide && CoinFlip()) {
        motion.Append(MakeTiltSwap(place, spot, uptime));
    } else {
        motion.AppendInterval(uptime);
    }
    target.SetSequence(motion.Append(MakePopupMoveSeq(place, *spot.hidePosition)).AppendCallback(Removal(target)));
    places.occupants.at(which) = target;
}

void TargetRangeSpawner::SpawnSwingingTarget(Target target) {
    if (!target || !targetSwingObject) return;
    // The spot is reserved before the carrier sets out, so that it is still free on arrival.
    reservedSwingSpot = SearchFromAny(hangs.occupants.size(), [this](int i) { return !hangs.occupants[i]; });
    if (reservedSwingSpot < 0) return;
    swingHasSpawned = false;
    targetSwingObject->EnableTargetFor(SkeelPick::NONE, control->GetCurVillain());

    Transform& carrier = targetSwingObject->transform();
    // Lines the carrier up with the spot but keeps the carrier's own height.
    carrier.SetLocalPosition(
        hangs.spots[reservedSwingSpot]->transform().localPosition().WithY(carrier.localPosition().y));
    if (facingPoint) TurnAwayFrom(carrier, facingPoint->position());
    // The template is captured by value because the drop runs after this call has returned. The
    // spot's index is read when the drop happens.
    const auto drop = [this, target] {
        PutTargetOnHang(MakeTarget(*target), reservedSwingSpot, round().popupTime);
        swingHasSpawned = true;
    };
    targetSwingSeq = MakeSwingSequence(carrier).AppendCallback({this, drop});
}

}  // namespace com::lantermoss::kestroar
