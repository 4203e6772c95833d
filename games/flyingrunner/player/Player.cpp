/*
 * Moves the flyer and decides what touching things does to it. Each frame advances the tweens,
 * settles the forward speed, then works out the position across the track, either by steering or
 * by leaving it to the cutscene, and writes the result to the body. Input only sets targets: a
 * finger sets targetPosInput, a lane sets targetPosLane, and Steer closes the gap according to
 * currentState. A hit starts a recovery during which obstacles are ignored, and a cutscene ends
 * that recovery and takes over the pose until CutsceneEnd returns the flyer to a lane.
 */
#include "games/flyingrunner/player/Player.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/player/Magnet.h"
#include "games/flyingrunner/setpieces/SetpieceTile.h"
#include "platform/animation/Animator.h"
#include "platform/core/Type.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {

constexpr float HIT_VELOCITY = 12;
constexpr float END_VELOCITY = 2;
constexpr float BOSS_CUTSCENE_VELOCITY = 10;
constexpr float BOOST_VELOCITY = 50;
constexpr float FRICTION = 5;
constexpr float kSpeedEaseSeconds = 0.5f;

// The box that it may move in, around the centre lane.
constexpr float INPUT_OFFSET_X = 3.5f;
constexpr float MAX_INPUT_OFFSET_Y = 4;
constexpr float MIN_INPUT_OFFSET_Y = -5;

constexpr float kFollowFingerRate = 8;
constexpr float kFlickSeconds = 0.2f;
constexpr float kFlickRate = 10;
constexpr float kDriftRate = 0.5f;

constexpr float kFullLean = 2;
constexpr float kPitchPerLean = -25;
constexpr float kRollPerLean = -15;
constexpr float kPitchRate = 5;
constexpr float kRollAcceleration = 2000;
constexpr float kRollDamping = 500;
constexpr float kWobbleDegrees = 3;
constexpr float kWobbleRadiansPerSecond = 5;
constexpr float kLevelSecondsAfterWin = 2;

constexpr float kRecoverySeconds = 1;
constexpr float kFirstBlinkSeconds = 0.25f;
constexpr float kBlinkSeconds = 0.1f;
constexpr int kHitScore = -30;
constexpr float kHitShakeSeconds = 0.5f;
constexpr float kHitLineChance = 0.25f;
constexpr float kEngineVolume = 0.05f;

// The centre is looked up on each call, so the box moves with the grid when the bonus run lifts
// it.
Vec2 ClampToBox(Vec2 point) {
    const Vec2 centre = LaneData::GetPositionForLane(LANE::CENTER);
    return {Math::Clamp(point.x, centre.x - INPUT_OFFSET_X, centre.x + INPUT_OFFSET_X),
            Math::Clamp(point.y, centre.y + MIN_INPUT_OFFSET_Y, centre.y + MAX_INPUT_OFFSET_Y)};
}

}  // namespace

// TweenSpeed reaches the speed through the name "speed", so the name here and the one there must
// stay the same.
void Player::Describe(Type<Player>& type) {
    using Pillows = std::vector<Ref<QZV::GameObjectTween>>;
    type.Field("_boostTrailParticle", &Player::boostTrailParticle)
        .Field("_magnetGrabber", &Player::magnetGrabber)
        .Field("_returnToLaneSpeed", &Player::returnToLaneSpeed)
        .Property(
            "_pillows", [](Player& self) { return self.shield.pillows; },
            [](Player& self, Pillows pillows) { self.shield.pillows = std::move(pillows); })
        .Property(
            "_pillowHit", [](Player& self) { return self.shield.burst; },
            [](Player& self, Ref<ParticleSystem> burst) { self.shield.burst = burst; })
        .DerivedProperty("speed", &Player::speed, &Player::SetSpeed);
}

void Player::OnCreate() {
    laneGuide = SceneObject::Find("LaneTemplate");
    model = ChildOf(object(), "Jory_anim_01");
    boostRing = ChildOf<ParticleSystem>(object(), "PlayerSpeedBoostRing");
    renderers = model->GetComponentsInChildren<SkinnedMeshRenderer>();
    animator = model->RequireComponent<Animator>();
    body = RequireComponent<Rigidbody>();
    tweenHandle = object().AddComponent<QZV::GameObjectTween>();
    // Starting from the present position makes the first frame's movement, and so its lean, count
    // from here and not from the origin.
    lastPos = transform().position().xy();

    HideMagnet();
    shield.Hide();
    animator->Play(PLAYER_ANIM::IDLE);
    StageKit::Hub().eventSwipe.Add(this, &Player::OnSwipe);
    JetvaneSoundManager::PlaySFX("Rocket_loop", kEngineVolume, 1, true);
}

// Also ends the looping rocket sound that OnCreate started, for which no handle is kept.
void Player::OnDestroy() { QZV::SoundManager::SFX().StopAll(); }

void Player::OnUpdate() {
    const float dt = StepTime();
    // Tweens come first, so that a speed they set is already in velocityZ when friction, boost and
    // this frame's step use it.
    tweener.Update(dt);
    Cloud::Set(CLOUD::FLOAT_PLAYER_DISTANCE, transform().position().z);
    AdvancePhase(wobble, kWobbleRadiansPerSecond * dt);
    UpdateSpeed(dt);
    shield.Update(dt);

    Vec2 across = transform().localPosition().xy();
    const float z = transform().localPosition().z + velocityZ * dt;
    if (currentState == PLAYER_STATE::CUTSCENE) {
        PoseForCutscene(dt);
    } else {
        // The box applies only outside cutscenes; within one, the position across the track is
        // carried over as read, which lets a tween of "y" lift the flyer out of the box.
        across = ClampToBox(Steer(across, dt));
        if (isRecovering) Recover(dt);
    }
    body->MovePosition(across.WithZ(z));
    // The tween component is given the same position as the body, so that the two agree.
    tweenHandle->SetPos(across.WithZ(z));
    // The exchange stores the new position and yields the old one, which leaves the distance moved
    // in this frame.
    UpdateAnimatorLean(across - std::exchange(lastPos, across));
    if (laneGuide) laneGuide->transform().SetPosition({0, 0, z});
}

void Player::UpdateSpeed(float dt) {
    // Friction only slows. A speed below the target, such as 12 after a hit, stays there until a
    // tween, a boost or ForceNormalSpeed raises it.
    if (velocityZ > TARGET_VELOCITY) velocityZ -= FRICTION * dt;
    // A cutscene pauses the boost clock without clearing it, so time that is left counts on
    // afterwards.
    if (boostTimer > 0 && currentState != PLAYER_STATE::CUTSCENE) {
        boostTimer -= dt;
        velocityZ = BOOST_VELOCITY;
    }
}

void Player::TweenSpeed(float to, float seconds) {
    tweener.Tween({.target = this, .duration = seconds, .ease = QZV::Ease::In, .thread = "sThread"}, {{"speed", to}});
}

Vec2 Player::Steer(Vec2 position, float dt) {
    if (currentState == PLAYER_STATE::DRAGGING) {
        // Closes a share of the gap, not a fixed distance: at 0.02 seconds a frame, 8 * 0.02 = 16%
        // of what remains. The lean uses the gap that is still left, so the flyer levels out as it
        // catches up with the finger.
        position += (targetPosInput - position) * (kFollowFingerRate * dt);
        UpdateRotation(targetPosInput - position, dt);
    } else {
        position += (targetPosLane - position) * (returnToLaneSpeed * dt);
        UpdateRotation({}, dt);
    }
    return position;
}

void Player::PoseForCutscene(float dt) {
    cutsceneTimer -= dt;
    // A swoop over the cutscene's length: 0 at the start, the full lean of 2 at half time, and 0
    // again at the end. The length is a divisor, so a transition needs a time above zero.
    const float swoop = -kFullLean * std::cos(Math::kPi * (0.5f + cutsceneTimer / cutsceneTimerMax));
    // Holds for the first two seconds, the same delay after which CutsceneStart has Celebrate
    // play; the climb begins then.
    const bool staysLevel = cutsceneTimer >= cutsceneTimerMax - kLevelSecondsAfterWin;
    using enum PLAYER_CUTSCENE;
    switch (playerCutscene) {
        case INTRO: return transform().SetRotation(Slerp(transform().rotation(), Quat::Identity, 0.5f));
        case FAIL: return UpdateRotation({0, 1}, dt);
        case END: return UpdateRotation({0, staysLevel ? 0 : kFullLean}, dt);
        case TRANSITION_GAMEPLAY_TO_BONUS: return UpdateRotation({0, swoop}, dt);
        case TRANSITION_BONUS_TO_GAMEPLAY: return UpdateRotation({0, -swoop}, dt);
    }
}

void Player::UpdateRotation(Vec2 direction, float dt) {
    // Leans beyond 2 count as 2, so the pitch stays within 50 degrees and the wanted roll within
    // 30. A direction of {2, 2} asks for -50 and -30.
    const float wantedPitch = kPitchPerLean * Math::Clamp(direction.y, -kFullLean, kFullLean);
    const float wantedRoll = kRollPerLean * Math::Clamp(direction.x, -kFullLean, kFullLean);
    pitch += (wantedPitch - pitch) * kPitchRate * dt;
    // Roll has a velocity of its own, unlike pitch, so it can swing past the wanted angle before
    // the damping stops it.
    rollVelocity += Math::Clamp(wantedRoll - roll, -kRollAcceleration * dt, kRollAcceleration * dt);
    roll += rollVelocity * dt;
    rollVelocity = Math::MoveTowards(rollVelocity, 0, kRollDamping * dt);
    // Bank and wobble are added only on output. Kept in roll, they would be taken for an error and
    // steered against in the next frame.
    transform().SetEulerAngles({pitch, 0, roll + bankOffset + kWobbleDegrees * std::sin(wobble)});
}

void Player::UpdateAnimatorLean(Vec2 moved) {
    // Turns the movement by the opposite of the roll, which gives it as seen from the tilted body.
    const Vec3 lean = Quat::Euler(0, 0, -roll) * moved.WithZ();
    // The input is distance per frame, not speed. With no roll, moving 0.2 to the side gives 0.5,
    // and moving 0.2 up gives -0.4 below.
    animator->SetFloat("velocityX", Math::Clamp(2.5f * lean.x, -1, 1));
    animator->SetFloat("velocityY", Math::Clamp(-2 * lean.y, -1, 0.25f));
}

void Player::StartDragging(Vec2 point) {
    currentState = PLAYER_STATE::DRAGGING;
    // Drops a swipe left from an earlier touch, which would otherwise decide the lane when this
    // one ends.
    bufferedSwipe = SWIPE::NONE;
    // The lane is remembered before it is cleared, because LaneAfter counts a swipe from where the
    // touch began.
    previousLane = std::exchange(currentLane, LANE::NONE);
    UpdateTargetPos(point);
}

void Player::UpdateTargetPos(Vec2 point) { targetPosInput = ClampToBox(point); }

void Player::EndDragging(float timeDragging) {
    // A touch of 0.1 seconds gets rate 10 and one of 0.5 seconds gets 0.5. The rate stays in force
    // until the next release.
    returnToLaneSpeed = timeDragging > kFlickSeconds ? kDriftRate : kFlickRate;
    SettleIntoLane();
}

void Player::OnSwipe(SWIPE swipe) {
    if (currentState == PLAYER_STATE::FLYING) AimAt(LaneAfter(swipe));
    // A swipe during a drag waits for the release, so that the finger keeps control until then. In
    // a cutscene it is ignored.
    if (currentState == PLAYER_STATE::DRAGGING) bufferedSwipe = swipe;
}

LANE Player::LaneAfter(SWIPE swipe) const {
    // A touch begins in no lane if it began in a cutscene, or beside another finger.
    const LANE from =
        previousLane != LANE::NONE ? previousLane : LaneData::GetClosestLaneToPosition(transform().position().xy());
    const LANE next = LaneData::GetLaneInDirectionFrom(from, swipe);
    // A swipe off the grid, such as left from CENTER_LEFT, keeps the lane it started from.
    return next != LANE::NONE ? next : from;
}

void Player::SettleIntoLane() {
    currentState = PLAYER_STATE::FLYING;
    // A waiting swipe takes precedence over the finger's last position.
    AimAt(bufferedSwipe == SWIPE::NONE ? LaneData::GetClosestLaneToPosition(targetPosInput) : LaneAfter(bufferedSwipe));
}

void Player::AimAt(LANE lane) {
    currentLane = lane;
    targetPosLane = LaneData::GetPositionForLane(lane);
}

void Player::CutsceneStart(PLAYER_CUTSCENE cutscene, float time) {
    currentState = PLAYER_STATE::CUTSCENE;
    playerCutscene = cutscene;
    cutsceneTimer = cutsceneTimerMax = time;
    currentLane = LANE::NONE;
    // The recovery is ended at once, since Recover does not run in a cutscene and the model could
    // otherwise stay blinked out.
    EndRecovery();

    using enum PLAYER_CUTSCENE;
    switch (cutscene) {
        case INTRO: tweener.Timer(0.5f).OnComplete({this, [this] { animator->Play(PLAYER_ANIM::THUMBS_UP); }}); break;
        case FAIL:
            animator->CrossFade(PLAYER_ANIM::FAIL, kPoseFade);
            TweenSpeed(END_VELOCITY, kSpeedEaseSeconds);
            break;
        case END:
            JetvaneSoundManager::PlayEffect("Rocket_decelerate");
            TweenSpeed(END_VELOCITY, kSpeedEaseSeconds);
            tweener.Timer(kLevelSecondsAfterWin).OnComplete({this, &Player::Celebrate});
            break;
        case TRANSITION_GAMEPLAY_TO_BONUS:
        case TRANSITION_BONUS_TO_GAMEPLAY:
            JetvaneSoundManager::PlayEffect("Rocket_decelerate");
            animator->CrossFade(
                cutscene == TRANSITION_GAMEPLAY_TO_BONUS ? PLAYER_ANIM::TRIGGER_PUSH : PLAYER_ANIM::CELEBRATE_WAVE,
                kPoseFade);
            // The slowdown takes a quarter of the cutscene, so for 4 seconds the speed is down to
            // 2 after 1 second.
            TweenSpeed(END_VELOCITY, time / 4);
            break;
    }
}

void Player::Celebrate() { animator->CrossFade(PLAYER_ANIM::GAME_WIN, kPoseFade); }

void Player::CutsceneEnd() {
    // The lane is chosen by the last input position, so it is first set to where the flyer is now;
    // an old finger position would pull it elsewhere.
    targetPosInput = transform().position().xy();
    SettleIntoLane();
    animator->CrossFade(PLAYER_ANIM::IDLE, kPoseFade);
    boostRing->Stop();
    const bool startsBonus = playerCutscene == PLAYER_CUTSCENE::TRANSITION_GAMEPLAY_TO_BONUS;
    TweenSpeed(startsBonus ? BOOST_VELOCITY : TARGET_VELOCITY, kSpeedEaseSeconds);
}

void Player::OnTriggerEnter(Collider& other) {
    // Pickups are handled before the cutscene check, so they are still collected during one, while
    // setpieces and obstacles are not noticed.
    if (const Ref<Pickup> pickup = other.GetComponent<Pickup>()) return pickup->Collect();
    if (currentState == PLAYER_STATE::CUTSCENE) return;
    if (const Ref<SetpieceTile> tile = other.GetComponent<SetpieceTile>()) Events().eventSetpieceEnter.Raise(*tile);
    if (const Ref<Obstacle> obstacle = other.GetComponent<Obstacle>(); obstacle && !isRecovering) Hit(*obstacle);
}

void Player::Hit(Obstacle& obstacle) {
    obstacle.Collide();
    isRecovering = true;
    hitTimer = kRecoverySeconds;
    blinkTimer = kFirstBlinkSeconds;
    if (shield.left() > 0) {
        shield.TakeHit();
        // A shielded hit costs half the slowdown: midway between 12 and 25 is 18.5.
        velocityZ = Math::Lerp(HIT_VELOCITY, TARGET_VELOCITY, 0.5f);
    } else {
        TakeDamage();
    }
    if (Cloud::GetInt(CLOUD::INT_HEALTH) <= 0) DeclareLoss();
}

void Player::TakeDamage() {
    velocityZ = HIT_VELOCITY;
    const int health = Cloud::Modify(CLOUD::INT_HEALTH, -1);
    Cloud::Modify(CLOUD::INT_SCORE, kHitScore);
    JetvaneSoundManager::PlayEffect("lose_energy");
    Events().eventScreenSnake.Raise(kHitShakeSeconds);
    animator->CrossFade(PLAYER_ANIM::HIT, 0.1f);
    // On the last point of health the spoken lines are skipped, and Hit goes on to declare the
    // loss.
    if (health == 0) return;
    if (QZV::Random::Unit() < kHitLineChance) JetvaneSoundManager::PlayHitVO();
    JetvaneSoundManager::PlayTutorialHitVO();
}

void Player::Recover(float dt) {
    hitTimer -= dt;
    blinkTimer -= dt;
    if (hitTimer <= 0) {
        EndRecovery();
        TweenSpeed(TARGET_VELOCITY, kSpeedEaseSeconds);
        ForceNormalSpeed();
        animator->CrossFade(PLAYER_ANIM::IDLE, kPoseFade);
    } else if (blinkTimer <= 0) {
        // The first change comes after 0.25 seconds and later ones about every 0.1, until the
        // second of recovery is over.
        blinkTimer = kBlinkSeconds;
        SetModelVisible(!modelVisible);
    }
}

void Player::EndRecovery() {
    isRecovering = false;
    model->SetActive(true);
    // The blinking may have stopped on a hidden frame, so visibility is restored whatever it was.
    SetModelVisible(true);
}

void Player::SetModelVisible(bool visible) {
    modelVisible = visible;
    // Hides the renderers' objects and leaves the model, which carries the animator, to itself.
    for (const auto& renderer : renderers) renderer->object().SetActive(visible);
}

void Player::DoBoost(float time) {
    velocityZ = BOOST_VELOCITY;
    // With a time of 10 the speed holds at 50 for 5 seconds, and friction of 5 then needs (50 -
    // 25) / 5 = 5 more to reach the target.
    boostTimer = time / 2;
    PlayBoostSfx();
    ShowBoostRing();
}

void Player::ShowBoostRing() {
    boostRing->Play();
    boostTrailParticle->Play();
}

void Player::PlayBoostSfx() { JetvaneSoundManager::PlayEffect("Rocket_boost"); }

void Player::ShowMagnet() {
    // The grabber is made active before its head grows from a quarter to full size, overshooting a
    // little on the way.
    magnetGrabber->object().SetActive(true);
    magnetGrabber->head->SetScale(0.25f);
    tweener.Tween({magnetGrabber->head, 0.5f, QZV::Ease::BackOut}, {{"scale", 1}});
}

void Player::HideMagnet() { magnetGrabber->object().SetActive(false); }

void Player::MagnetGrab(Pickup& pickup) { magnetGrabber->Grab(pickup); }

// Sets the speed once. A boost that is still running overrides it on the next update; otherwise it
// lasts until something else sets the speed.
void Player::DoVarrowSlowdown() { velocityZ = BOSS_CUTSCENE_VELOCITY; }

}  // namespace Jetvane
