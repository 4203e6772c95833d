#pragma once

#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/hero/Kestro.h"
#include "platform/particles/ParticleSystem.h"

namespace Kestro::Player {

/// Moves the hero: an eased run along +z, three lanes, two jumps between landings, a timed slide, extra gravity in
/// the air, and the flags through which the intro, the lessons, the end room and the death turn controls off. Its
/// commands are the touch input's swipes, and the same handler called with the force flag by the game itself.
class KestroMovement final : public KestroModule {
public:
    enum class Lane { left = -1, center = 0, right = 1 };

    static void Describe(engine::Type<KestroMovement>& type);

    bool IsMoving() const { return targetMoveSpeed > 0; }
    bool MovementStarted() const { return movementStarted; }
    Lane CurrentLane() const { return lane; }
    float LanePosition() const;
    bool IsInLaneTransition() const;
    /// +1 while moving right onto its lane, -1 while moving left, 0 on it.
    int LaneTransitionDirection() const;
    bool IsJumping() const { return jumpCount > 0; }
    bool CanJump() const;
    bool CanSlide() const;
    bool EnableJump() const { return enableJump; }
    void SetEnableJump(bool enable) { enableJump = enable; }
    int JumpCount() const { return jumpCount; }

    /// `force` says that the game, not the player, asks: it lifts the input block and the intro's and jump limits.
    void OnPrimaryTouchSwipe(InputUtils::Direction direction, bool force);
    void ForceJump();
    /// A fresh first jump, even in mid-air.
    void Bounce();
    /// One forced swipe a lane step.
    void ForceLane(Lane wantedLane);
    void MoveLeft();
    void MoveRight();
    void StopSliding();
    void OnGameStarted();
    /// Stops a running hero, or runs a stopped one; a positive `acceleration` becomes the new smoothing time.
    void ToogleMovement(float acceleration);
    void Stop() { targetMoveSpeed = 0; }
    void ForceStop();
    void OnLanded();
    /// Sends the hero one lane back, as a wall hit does.
    void StepBack(int direction);

    engine::Vec3 moveSmoothVelocity;
    float targetMoveSpeed = 0;
    float currentMoveSpeed = 0;
    float velocityMoveSpeed = 0;
    bool IgnoreJumpVO = false;
    Lane lane = Lane::center;
    float slideStartTime = -10;
    bool IsSliding = false;
    bool BlockInput = false;
    bool CanMove = true;
    bool CanIntroJump = true;
    bool CanMoveLeft = true;
    bool CanMoveRight = true;
    int jumpCount = 0;
    bool enableJump = true;
    engine::Event<bool> OnSliding;  ///< Started, or ended.
    engine::Event<bool> OnJumping;  ///< A second jump.
    engine::Event<> OnLanding;
    engine::Event<int> OnDashing;  ///< -1 to the left, +1 to the right.
    bool CanJumpTutorial = true;
    bool CanSlideTutorial = true;
    FloatSmoothDamp smoothForceY{0};
    float wantedAcceleration = 0;
    engine::Ref<engine::ParticleSystem> VFXDashRight, VFXDashLeft, VFXSlide;
    bool movementStarted = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void Jump(bool force);
    void Slide(bool force);
    void Dash(int side);
    bool SlingActive() const;
};

}  // namespace Kestro::Player
