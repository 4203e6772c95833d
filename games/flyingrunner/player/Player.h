#pragma once

#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/levels/LaneData.h"
#include "games/flyingrunner/player/PillowShield.h"

namespace engine {
class Animator;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Jetvane {

class MagnetGrabber;
class Obstacle;

enum class PLAYER_STATE { DRAGGING, FLYING, CUTSCENE };
enum class PLAYER_CUTSCENE { INTRO, FAIL, END, TRANSITION_GAMEPLAY_TO_BONUS, TRANSITION_BONUS_TO_GAMEPLAY };

/// The flyer. It moves along z at its own speed, follows a finger that is held, and settles into a lane when the
/// finger lifts or swipes. It collects and is hit by what it touches.
class Player final : public engine::Component {
public:
    static constexpr float TARGET_VELOCITY = 25;

    static void Describe(engine::Type<Player>& type);

    float speed() const { return velocityZ; }
    void SetSpeed(float value) { velocityZ = value; }
    LANE lane() const { return currentLane; }  ///< `NONE` while it is dragged, and in cutscenes.
    PLAYER_STATE state() const { return currentState; }
    int pillowsLeft() const { return shield.left(); }
    /// Its "y" may be tweened during a cutscene.
    QZV::GameObjectTween& tweenComponent() const { return *tweenHandle; }

    /// A cutscene lasts until `CutsceneEnd`; `time` only paces its poses.
    void CutsceneStart(PLAYER_CUTSCENE cutscene, float time);
    void CutsceneEnd();

    // Points are in the world.
    void StartDragging(engine::Vec2 point);
    void UpdateTargetPos(engine::Vec2 point);
    /// After a flick it jumps to its lane; after a long drag it drifts there.
    void EndDragging(float timeDragging);

    /// Holds top speed for half of `time`, and slows down during the rest.
    void DoBoost(float time);
    void ShowBoostRing();
    void PlayBoostSfx();
    void ActivatePillows() { shield.Raise(tweener); }
    void ShowMagnet();
    void HideMagnet();
    void MagnetGrab(Pickup& pickup);
    void DoVarrowSlowdown();
    void ForceNormalSpeed() { velocityZ = TARGET_VELOCITY; }

    float bankOffset = 0;  ///< Degrees of roll from the bend of the track.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    void OnSwipe(SWIPE swipe);
    LANE LaneAfter(SWIPE swipe) const;
    void SettleIntoLane();
    void AimAt(LANE lane);

    void UpdateSpeed(float dt);
    void TweenSpeed(float to, float seconds);
    engine::Vec2 Steer(engine::Vec2 position, float dt);
    void PoseForCutscene(float dt);
    void Celebrate();
    void UpdateRotation(engine::Vec2 direction, float dt);
    void UpdateAnimatorLean(engine::Vec2 moved);

    void Hit(Obstacle& obstacle);
    void TakeDamage();
    void Recover(float dt);
    void EndRecovery();
    void SetModelVisible(bool visible);

    // Set in the scene.
    engine::Ref<engine::ParticleSystem> boostTrailParticle;
    engine::Ref<MagnetGrabber> magnetGrabber;
    PillowShield shield;
    float returnToLaneSpeed = 0;  ///< The share of the gap that is closed in a second.

    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> laneGuide;  ///< May be absent.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> boostRing;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<QZV::GameObjectTween> tweenHandle;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
    QZV::Tweener tweener;

    PLAYER_STATE currentState = PLAYER_STATE::FLYING;
    LANE currentLane = LANE::NONE;
    LANE previousLane = LANE::NONE;     ///< Where the touch began: one gesture moves at most one lane from here.
    SWIPE bufferedSwipe = SWIPE::NONE;  ///< One that came before the finger's release did.
    engine::Vec2 targetPosInput;
    engine::Vec2 targetPosLane{0, LaneData::kCenterHeight};
    engine::Vec2 lastPos;
    float velocityZ = TARGET_VELOCITY;
    float boostTimer = 0;

    float pitch = 0;
    float roll = 0;
    float rollVelocity = 0;
    float wobble = 0;  ///< Radians.

    PLAYER_CUTSCENE playerCutscene = PLAYER_CUTSCENE::INTRO;
    float cutsceneTimer = 0;
    float cutsceneTimerMax = 0;

    bool isRecovering = false;  ///< It blinks, and passes through obstacles.
    bool modelVisible = true;
    float hitTimer = 0;
    float blinkTimer = 0;
};

}  // namespace Jetvane
