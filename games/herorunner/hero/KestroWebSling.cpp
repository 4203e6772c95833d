/*
 * Runs the web swing as a single routine that lives as long as IsActive. Swing gets the hero off
 * the ground, waits for it to come down to the fixed height, then takes over from gravity and bobs
 * it until a stop clears the flag. WebSwingGoUp and WebSwingGoDown choose the bob's direction, and
 * KestroMovement reads IsActive to refuse the player's jumps and slides.
 */
#include "games/herorunner/hero/KestroWebSling.h"

#include "games/herorunner/boss/WebLine.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"

namespace Kestro::Player {
namespace {

constexpr float kLineSeconds = 0.6f;
const engine::Vec3 kRightAnchor{5, 10, 10}, kLeftAnchor{-5, 10, 10};

}  // namespace

void KestroWebSling::Describe(engine::Type<KestroWebSling>& type) {
    type.Base<KestroModule>()
        .Field("webSlingLT", &KestroWebSling::webSlingLT)
        .Field("webSlingRT", &KestroWebSling::webSlingRT)
        .Field("swingSpeed", &KestroWebSling::swingSpeed)
        .Field("swingWaveRange", &KestroWebSling::swingWaveRange)
        .Field("swingWaveUpSmoothTime", &KestroWebSling::swingWaveUpSmoothTime)
        .Field("swingWaveDownSmoothTime", &KestroWebSling::swingWaveDownSmoothTime)
        .Method("WebSwingGoUp", &KestroWebSling::WebSwingGoUp)
        .Method("WebSwingGoDown", &KestroWebSling::WebSwingGoDown)
        .Method("StartWebSling", &KestroWebSling::StartWebSling);
}

void KestroWebSling::StartWebSling() {
    // A second routine would move the same body and share smoothVel with the first.
    if (IsActive) return;
    IsActive = true;
    StartRoutine(Swing());
}

void KestroWebSling::StopWebSling(float delay) {
    if (!IsActive) return;
    if (delay == 0) {
        IsActive = false;
        return;
    }
    StartRoutine(StopDelayed(delay));
}

engine::Routine KestroWebSling::StopDelayed(float delay) {
    co_await engine::Seconds(delay);
    // Even after the delay the swing waits for the downward half of the bob. If it is already
    // going down, it ends without a further wait.
    co_await engine::Until([this] { return !IsSwingWaveUp; });
    IsActive = false;
}

void KestroWebSling::ThrowWebSling(bool isRightSide, bool force) {
    if (!IsActive && !force) return;
    const engine::Ref<CurvedLineRenderer> line = isRightSide ? webSlingRT : webSlingLT;
    if (!line) return;
    // The anchor is an offset from the hero: at (0, 1.5, 100) the right line is attached at (5,
    // 11.5, 110).
    line->Attach(transform().position() + (isRightSide ? kRightAnchor : kLeftAnchor), kLineSeconds);
    AudioUtils::Play("Kestros_WebSling");
}

engine::Routine KestroWebSling::Swing() {
    const engine::Ref<engine::Rigidbody> body = Rigidbody();
    const engine::Ref<KestroMovement> movement = Kestro() ? Kestro()->MovementModule : nullptr;
    const engine::Ref<KestroAnimation> animation = Kestro() ? Kestro()->AnimationModule : nullptr;
    if (!body || !movement || !Data()) co_return;
    if (Kestro()->IsGrounded() && movement->enableJump) {
        // The swipe must be forced, because IsActive is already true and an ordinary jump would be
        // refused.
        movement->OnPrimaryTouchSwipe(InputUtils::Direction::up, true);
    }
    if (animation) animation->EnableWebSwing(true);
    // Both tests are needed: a hero just leaving the ground is below the height but rising, and
    // would otherwise be caught at once.
    while (body->velocity().y > 0 || body->position().y > WANTED_HEIGHT) {
        body->AddForce({0, -Data()->inAirUpwardForce, 0}, engine::ForceMode::Acceleration);
        co_await engine::EndOfFrame();
    }
    body->useGravity = false;
    body->SetVelocity({});
    const engine::Vec3 at = body->position();
    body->SetPosition({at.x, WANTED_HEIGHT, at.z});
    constexpr float base = WANTED_HEIGHT;
    while (IsActive) {
        // With a swingWaveRange of 1 the bob aims for 2.5 on the way up and 0.5 on the way down.
        const float goal = IsSwingWaveUp ? base + swingWaveRange : base - swingWaveRange;
        const float smoothing = IsSwingWaveUp ? swingWaveUpSmoothTime : swingWaveDownSmoothTime;
        const engine::Vec3 now = body->position();
        // Starts from the present height and keeps smoothVel between frames, so a change of
        // direction midway causes no jerk.
        const float height = engine::Math::SmoothDamp(now.y, goal, smoothVel, smoothing, engine::Time::Delta());
        body->SetPosition({now.x, height, now.z});
        co_await engine::EndOfFrame();
    }
    if (animation) animation->EnableWebSwing(false);
    // Gravity returns only here, after the loop, so the hero falls from wherever the bob left it.
    body->useGravity = true;
}

}  // namespace Kestro::Player
