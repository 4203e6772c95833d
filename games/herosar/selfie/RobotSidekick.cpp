/*
 * Moves the robot through a chain of steps, each of which names the one that follows. Play goes on
 * when an animation completes, Walk when its movement sequence ends. Toggle starts the chain with
 * RobotEnter or RobotExit; in between, RobotIdleAnimation keeps choosing the next act. The flags
 * for entering, leaving and jumping decide when a toggle is accepted and when an exit has to wait.
 */
#include "games/herosar/selfie/RobotSidekick.h"

#include "container/Debug.h"
#include "games/herosar/audio/AudioListFaceTracking.h"
#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/StringConst.h"
#include "games/herosar/tessik/TessikBaseAnimator.h"
#include "platform/core/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace Anim = StringConst::TessikAnim;

namespace {
constexpr float kStepSeconds = 1;
constexpr float kFlightSeconds = 0.2f;
constexpr float kRobotJumpOffset = 100;
constexpr float kIdleBelow = 0.45f;
constexpr float kBlinkBelow = 0.55f;
constexpr float kJumpShareOfTheRest = 0.25f;
}  // namespace

void RobotSidekick::Start() {
    // Inactive objects are included, so the animator is found even if the scene starts with the
    // robot hidden.
    robotAnim = overlay.robot->object().GetComponentInChildren<TessikCanvasAnimator>(Inactive::Include);
    overlay.robot->object().SetActive(false);
}

void RobotSidekick::Toggle() {
    // A robot still on its way in cannot be sent off, nor one on its way out called back.
    if (showRobot ? robotIsEntering : robotIsLeaving) return;
    // The first spot is where it appears and the last where it stands; with fewer than two, the
    // range in RobotEnter would run backwards. Checked before showRobot flips, so a refusal
    // changes nothing.
    if (PathAt(true).size() < 2 || PathAt(false).size() < 2)
        return Debug::LogError("The robot needs two spots at each side");
    showRobot = !showRobot;
    showRobot ? RobotEnter() : RobotExit();
}

void RobotSidekick::RobotEnter() {
    robotOnLeft = CoinFlip();
    const std::vector<Ref<RectTransform>>& path = PathAt(robotOnLeft);
    robotIsEntering = true;
    FaceCenter();
    Tween::KillAll(*overlay.robot);
    overlay.robot->object().SetActive(true);
    PutOn(*path.front());
    // With four spots it appears on the first, walks to the second and third, and Greet puts it on
    // the fourth after the climb. With two there is nothing to walk, and the sequence goes
    // straight to Climb.
    Walk({path.begin() + 1, path.end() - 1}, &RobotSidekick::Climb);
}

void RobotSidekick::Climb() {
    overlay.audio().StopSFX(overlay.audioList->robotWalkSFX);
    overlay.audio().PlaySFX(overlay.audioList->robotToWallSFX);
    Play(Anim::PindleToWall, &RobotSidekick::Greet);
}

void RobotSidekick::Greet() {
    PutOn(*PathAt(robotOnLeft).back());
    const SkeelVO* skeelPack = overlay.audioList->GetSkeelVO(overlay.GetCharacterSkeel());
    if (skeelPack && !overlay.IsPhotoWindowOpen()) overlay.audio().PlayVO(skeelPack->roboResponse);
    // From here on Toggle accepts a request to leave.
    robotIsEntering = false;
    RobotIdleAnimation();
}

void RobotSidekick::RobotIdleAnimation() {
    const Step again = &RobotSidekick::RobotIdleAnimation;
    const float draw = Random::Unit();
    // An open photo window forces the idle animation, which plays no sound here.
    if (draw < kIdleBelow || overlay.IsPhotoWindowOpen()) return Play(Anim::PindleIdle, again);
    if (draw < kBlinkBelow) return Play(Anim::PindleBlink, again);
    // Idle takes 45 % of the draws and blinking 10 %. A quarter of the remaining 45 %, about 11 %,
    // is a jump, and the two acts below share the rest.
    if (Random::Unit() < kJumpShareOfTheRest) return RobotJump();

    const AudioListFaceTracking& clips = *overlay.audioList;
    const bool first = CoinFlip();
    Play(first ? Anim::PindleAnim1 : Anim::PindleAnim2, again);
    overlay.audio().PlaySFX(first ? clips.robotAnim1VOFX : clips.robotAnim2VOFX);
    overlay.audio().PlaySFX(first ? clips.robotAnim1SFX : clips.robotAnim2SFX);
}

void RobotSidekick::RobotJump() {
    robotMidJump = true;
    Play(Anim::PindleJumpStart, &RobotSidekick::Fly);
    overlay.audio().PlaySFX(overlay.audioList->robotJump1SFX);
}

void RobotSidekick::Fly() {
    // Offsets the picture for the flight; RobotFinishJump takes the same amount back, so the two
    // must stay paired.
    ShiftPicture(kRobotJumpOffset);
    Play(Anim::PindleJumpMid, &RobotSidekick::RobotFinishJump);
    const Vec3 across = PathAt(!robotOnLeft).back()->transform().localPosition();
    Tween::LocalMove(overlay.robot->transform(), across, kFlightSeconds).SetEase(Ease::Linear);
}

void RobotSidekick::RobotFinishJump() {
    ShiftPicture(-kRobotJumpOffset);
    Play(Anim::PindleJumpEnd, &RobotSidekick::Land);
    overlay.audio().PlaySFX(overlay.audioList->robotJump2SFX);
}

void RobotSidekick::Land() {
    robotMidJump = false;
    // The robot now stands on the other side, and the exit below depends on that to choose its
    // spot.
    robotOnLeft = !robotOnLeft;
    // Takes up an exit that was requested in mid-jump.
    if (robotIsLeaving) return RobotExit();
    Play(Anim::PindleFlip, &RobotSidekick::FinishTurn);
    overlay.audio().PlaySFX(overlay.audioList->robotTurnVOFX);
    overlay.audio().PlaySFX(overlay.audioList->robotTurnSFX);
}

void RobotSidekick::FinishTurn() {
    // The picture is mirrored after the flip animation, not on landing, so the turn is seen first.
    FaceCenter();
    RobotIdleAnimation();
}

void RobotSidekick::RobotExit() {
    robotIsLeaving = true;
    // In the air the request is just noted, and Land calls this again. Otherwise the Play below
    // replaces the pending step, which ends the idle chain.
    if (robotMidJump) return;
    FaceCenter();
    Play(Anim::PindleWalkStart, &RobotSidekick::WalkOff);
}

void RobotSidekick::WalkOff() {
    Walk({robotOnLeft ? overlay.robotLeftExitSpot : overlay.robotRightExitSpot}, &RobotSidekick::Hide);
}

void RobotSidekick::Hide() {
    // Cleared before the stop, so that no pending step can follow the robot's exit.
    robotAnim->AnimationCompleted.Clear();
    robotAnim->Stop();
    overlay.audio().StopSFX(overlay.audioList->robotWalkSFX);
    overlay.robot->object().SetActive(false);
    robotIsLeaving = false;
}

void RobotSidekick::Play(std::string_view sequence, Step next) {
    robotAnim->Play(sequence);
    // Drops the step of the previous animation, so that one chain runs at a time.
    robotAnim->AnimationCompleted.Clear();
    robotAnim->AnimationCompleted.Add(overlay, [this, next] { (this->*next)(); });
}

void RobotSidekick::Walk(const std::vector<Ref<RectTransform>>& spots, Step next) {
    robotAnim->Play(Anim::PindleWalk, TessikLoopType::Loop);
    overlay.audio().PlaySFXLoop(overlay.audioList->robotWalkSFX);
    Transform& robot = overlay.robot->transform();
    const Sequence walk = Sequence::Make(overlay);
    for (const Ref<RectTransform>& spot : spots) {
        walk.Append(Tween::LocalMove(robot, spot->transform().localPosition(), kStepSeconds))
            .Join(Tween::LocalRotate(robot, spot->transform().localEulerAngles(), kStepSeconds));
    }
    // The walk animation loops, so the end of the movement is what leads to the next step.
    walk.AppendCallback({overlay, [this, next] { (this->*next)(); }});
}

// Copies local values, so the spots and the robot need parents with the same space.
void RobotSidekick::PutOn(const RectTransform& spot) {
    overlay.robot->transform().SetLocalPosition(spot.transform().localPosition());
    overlay.robot->transform().SetLocalRotation(spot.transform().localRotation());
}

// The pictures face left.
void RobotSidekick::FaceCenter() {
    // On the left it is turned half round to look right. The turn is on the parent, which leaves
    // the animator's own transform alone.
    robotAnim->transform().parent()->SetLocalEulerAngles({0, robotOnLeft ? 180.f : 0.f, 0});
}

void RobotSidekick::ShiftPicture(float x) {
    robotAnim->rect().SetAnchoredPosition(robotAnim->rect().anchoredPosition() + Vec2{x, 0});
}

const std::vector<Ref<RectTransform>>& RobotSidekick::PathAt(bool left) const {
    return left ? overlay.robotLeftHandSpots : overlay.robotRightHandSpots;
}

}  // namespace com::lantermoss::kestroar
