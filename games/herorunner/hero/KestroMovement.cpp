/*
 * Turns swipes into jumps, slides and lane changes, and drives the rigid body towards them. Touch
 * and forced swipes enter through OnPrimaryTouchSwipe, which applies the shared blocks before Jump
 * and Slide apply their own. A dash changes the lane number at once, and OnFixedUpdate then eases
 * the body over to that lane while it smooths the running speed. MoveLeft, MoveRight and StepBack
 * go straight to Dash, past those blocks.
 */
#include "games/herorunner/hero/KestroMovement.h"

#include <cmath>

#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Key.h"

namespace Kestro::Player {
namespace {

// How far from the lane's centre still counts as on it. The transition test and the snap in
// OnFixedUpdate share it, so a snapped body also reads as arrived. With the lane at 2, x = 1.85 is
// still changing and 1.95 is there.
constexpr float kOnLane = 0.1f;
constexpr float kGravitySmoothing = 0.1f;
constexpr float kStartAcceleration = 0.25f;

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void KestroMovement::Describe(engine::Type<KestroMovement>& type) {
    type.Base<KestroModule>()
        .Field("VFXDashRight", &KestroMovement::VFXDashRight)
        .Field("VFXDashLeft", &KestroMovement::VFXDashLeft)
        .Field("VFXSlide", &KestroMovement::VFXSlide)
        .Method("ForceJump", &KestroMovement::ForceJump)
        .Method("Bounce", &KestroMovement::Bounce)
        .Method("StopSliding", &KestroMovement::StopSliding)
        .Method("ToogleMovement", &KestroMovement::ToogleMovement);
}

// Lanes are numbered -1, 0 and 1, so a laneWidth of 2 gives x = -2, 0 and 2. Without data they all
// lie at 0.
float KestroMovement::LanePosition() const { return Data() ? Data()->laneWidth * static_cast<float>(lane) : 0.0f; }

bool KestroMovement::IsInLaneTransition() const {
    return Rigidbody() && std::abs(Rigidbody()->position().x - LanePosition()) > kOnLane;
}

int KestroMovement::LaneTransitionDirection() const {
    if (!IsInLaneTransition()) return 0;
    return Rigidbody()->position().x < LanePosition() ? 1 : -1;
}

bool KestroMovement::SlingActive() const {
    return Kestro() && Kestro()->WebSlingModule && Kestro()->WebSlingModule->IsActive;
}

bool KestroMovement::CanJump() const { return jumpCount <= 1 && !SlingActive(); }

bool KestroMovement::CanSlide() const {
    // The cooldown runs from the planned end of the slide, and StopSliding moves slideStartTime so
    // that this also holds when the slide ends at another moment.
    return !SlingActive() && Data() &&
           engine::Time::Now() >= slideStartTime + Data()->slideDuration + Data()->slideCooldown;
}

void KestroMovement::OnStart() {
    if (InputsManager::Exists()) {
        InputsManager::Instance()->OnPrimaryTouchSwipe.Add(this, &KestroMovement::OnPrimaryTouchSwipe);
    }
    if (Kestro()) Kestro()->OnLanded.Add(this, &KestroMovement::OnLanded);
    if (Rigidbody()) Rigidbody()->continuous = true;
}

void KestroMovement::OnDestroy() {
    if (InputsManager::Exists()) {
        InputsManager::Instance()->OnPrimaryTouchSwipe.Remove(this, &KestroMovement::OnPrimaryTouchSwipe);
    }
}

// A pause and a recent lane collision refuse even forced swipes, while BlockInput refuses only the
// player's. CanMove and the two side flags hold for forced lane swipes as well.
void KestroMovement::OnPrimaryTouchSwipe(InputUtils::Direction direction, bool force) {
    if (GameplayManager::Exists() && GameplayManager::Instance()->inPause) return;
    if (Kestro() && Kestro()->HealthModule && Kestro()->HealthModule->AlreadyCollidedWithLane()) return;
    if (BlockInput && !force) return;
    switch (direction) {
        case InputUtils::Direction::up: return Jump(force);
        case InputUtils::Direction::down: return Slide(force);
        case InputUtils::Direction::right:
            if (CanMove && CanMoveRight) MoveRight();
            return;
        case InputUtils::Direction::left:
            if (CanMove && CanMoveLeft) MoveLeft();
            return;
        case InputUtils::Direction::leftRight:
        case InputUtils::Direction::none: return;
    }
}

void KestroMovement::Jump(bool force) {
    if (!CanJumpTutorial && !force) return;
    // A forced jump skips the count, so jumpCount can pass 2. The player's own jumps then stay
    // refused until a landing or a bounce sets it back to 0.
    if (!force && !(CanIntroJump && jumpCount <= 1 && !SlingActive())) return;
    const engine::Ref<engine::Rigidbody> body = Rigidbody();
    if (!body || !Data()) return;
    // Ends the slide first, so that listeners hear the slide end before the jump begins.
    StopSliding();
    const bool second = jumpCount > 0;
    engine::Vec3 velocity = body->velocity();
    // The vertical speed is replaced, not added to, so a jump in mid-fall rises as strongly as one
    // made while rising.
    velocity.y = second ? Data()->doubleJumpImpulse : Data()->jumpImpulse;
    body->SetVelocity(velocity);
    ++jumpCount;
    // A first jump while already falling off an edge uses up both.
    if (!Kestro()->IsGrounded() && body->velocity().y < 0 && jumpCount == 1) jumpCount = 2;
    if (!IgnoreJumpVO) AudioUtils::PlayKestroVOJump();
    OnJumping.Raise(second);
}

void KestroMovement::Slide(bool force) {
    // Unlike the jump's lesson flag, this one also stops forced slides. Force lifts only the
    // intro, cooldown and ground conditions below.
    if (!CanSlideTutorial) return;
    if (!force && !(CanIntroJump && CanSlide() && Kestro()->IsGrounded())) return;
    IsSliding = true;
    slideStartTime = engine::Time::Now();
    OnSliding.Raise(true);
    PlayEffect(VFXSlide);
}

void KestroMovement::Dash(int side) {
    // A dash beyond an outer lane leaves the lane as it is: 1 + 1 is clamped to 1. The event and
    // the effect still follow.
    lane = static_cast<Lane>(std::clamp(static_cast<int>(lane) + side, -1, 1));
    OnDashing.Raise(side);
    PlayEffect(side > 0 ? VFXDashRight : VFXDashLeft);
}

void KestroMovement::MoveLeft() { Dash(-1); }

void KestroMovement::MoveRight() { Dash(1); }

// Takes the direction the hero was moving in and dashes the other way; 0 is handled like a move to
// the left and sends it right.
void KestroMovement::StepBack(int direction) { Dash(direction > 0 ? -1 : 1); }

void KestroMovement::ForceJump() {
    if (enableJump) OnPrimaryTouchSwipe(InputUtils::Direction::up, true);
}

void KestroMovement::Bounce() {
    // Clearing the count first makes Jump use jumpImpulse and leaves the player a second jump
    // afterwards.
    jumpCount = 0;
    OnPrimaryTouchSwipe(InputUtils::Direction::up, true);
}

void KestroMovement::ForceLane(Lane wantedLane) {
    // From left to right is 1 - (-1) = 2, hence two swipes right. Each passes the usual checks, so
    // a block can leave the hero short of the wanted lane.
    const int steps = static_cast<int>(wantedLane) - static_cast<int>(lane);
    const InputUtils::Direction way = steps > 0 ? InputUtils::Direction::right : InputUtils::Direction::left;
    for (int i = 0; i < std::abs(steps); ++i) OnPrimaryTouchSwipe(way, true);
}

void KestroMovement::StopSliding() {
    if (!IsSliding) return;
    IsSliding = false;
    // Moves the start back so that the slide counts as ending now. One begun at 10 with duration 1
    // and stopped at 10.4 gets 9.4, and a cooldown of 0.5 then allows the next from 10.9.
    slideStartTime = engine::Time::Now() - (Data() ? Data()->slideDuration : 0.0f);
    OnSliding.Raise(false);
}

void KestroMovement::OnGameStarted() {
    wantedAcceleration = kStartAcceleration;
    targetMoveSpeed = Data() ? Data()->moveSpeed : 0.0f;
    movementStarted = true;
}

void KestroMovement::ToogleMovement(float acceleration) {
    // Goes by the target speed, not the current one, so a hero that is still slowing down is set
    // running again.
    targetMoveSpeed = targetMoveSpeed > 0 ? 0.0f : (Data() ? Data()->moveSpeed : 0.0f);
    if (acceleration > 0) wantedAcceleration = acceleration;
}

void KestroMovement::ForceStop() {
    // The smoothing velocity is cleared too; otherwise the next SmoothDamp would start with the
    // old rate of change.
    wantedAcceleration = targetMoveSpeed = currentMoveSpeed = velocityMoveSpeed = 0;
    if (Rigidbody()) Rigidbody()->SetVelocity({});
}

void KestroMovement::OnLanded() {
    jumpCount = 0;
    OnLanding.Raise();
}

void KestroMovement::OnUpdate() {
    if (KestroUtils::DeveloperKey(engine::Key::Space)) ToogleMovement(0);
    if (!IsSliding || !Data()) return;
    const bool greeted = Kestro()->AnimationModule && Kestro()->AnimationModule->IsGreetingFinished();
    // A slide that outlasts its duration goes on until the greeting is finished.
    if (engine::Time::Now() >= slideStartTime + Data()->slideDuration && greeted) StopSliding();
}

void KestroMovement::OnFixedUpdate() {
    const engine::Ref<engine::Rigidbody> body = Rigidbody();
    if (!body || !Data()) return;
    const float step = engine::Time::Delta();
    const engine::Vec3 velocity = body->velocity();
    const bool grounded = Kestro()->IsGrounded();
    // The goal is a downward pull: none on the ground, one strength while rising and another while
    // falling. It is smoothed below, so the change at the top of a jump is gradual.
    const float goal = grounded ? 0.0f : velocity.y > 0 ? Data()->inAirUpwardForce : Data()->inAirDownwardForce;
    // During a swing KestroWebSling controls the height, so this pull is left out.
    if (!SlingActive()) {
        const float pull = smoothForceY.Smooth(goal, kGravitySmoothing);
        body->AddForce({0, -pull, 0}, engine::ForceMode::Acceleration);
    }
    const engine::Vec3 at = body->position();
    engine::Vec3 sideways =
        engine::SmoothDamp(at, {LanePosition(), at.y, at.z}, moveSmoothVelocity, Data()->changeLaneTime, step);
    if (std::abs(sideways.x - LanePosition()) <= kOnLane) sideways.x = LanePosition();
    body->MovePosition({sideways.x, at.y, at.z});
    // Despite its name, wantedAcceleration is used as a smoothing time: a smaller value reaches
    // the target speed sooner.
    currentMoveSpeed =
        engine::Math::SmoothDamp(currentMoveSpeed, targetMoveSpeed, velocityMoveSpeed, wantedAcceleration, step);
    body->SetVelocity({velocity.x, velocity.y, currentMoveSpeed});
}

}  // namespace Kestro::Player
