/*
 * Runs one player's jump, hit and knock-out as a set of timers that count down in GameUpdate. A
 * tap starts the take-off delay, the delay's end starts the air time, and the height is worked out
 * from the air time left. The hazard volume just sets a flag on the player; GameUpdate weighs that
 * flag against the timers and reports a hit to the minigame. OnHit then shows the result, and a
 * knocked-out player reappears at its out spot through the same update.
 */
#include "games/party/minigames/timejump/TimeJumpPlayer.h"

#include <array>

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::TimeJump {
namespace {

constexpr float kJumpTop = 2;
constexpr float kDisappearSeconds = 0.5f;
constexpr std::array kJumpSounds{SoundDemo::HANDLE_SND_TIMEJUMP_JUMP1, SoundDemo::HANDLE_SND_TIMEJUMP_JUMP2,
                                 SoundDemo::HANDLE_SND_TIMEJUMP_JUMP3};

engine::Ref<engine::Animator> AnimatorOf(const engine::SceneObject& owner) {
    return owner.GetComponentInChildren<engine::Animator>();
}

void Fire(const engine::SceneObject& owner, std::string_view trigger) {
    if (const engine::Ref<engine::Animator> animator = AnimatorOf(owner)) animator->SetTrigger(trigger);
}

void SetJumping(const engine::SceneObject& owner, bool jumping) {
    if (const engine::Ref<engine::Animator> animator = AnimatorOf(owner)) animator->SetBool("isJumping", jumping);
}

}  // namespace

void TimeJumpPlayer::Describe(engine::Type<TimeJumpPlayer>& type) {
    type.Field("m_hazardHit", &TimeJumpPlayer::m_hazardHit).Method("TryJump", &TimeJumpPlayer::TryJump);
}

void TimeJumpPlayer::OnCreate() {
    m_hitFx = EffectUnder(object(), "FxHit");
    m_jumpFx = EffectUnder(object(), "FxJump");
    m_loseFx = EffectUnder(object(), "FxJumpLose");
    m_appearFx = EffectUnder(object(), "FxJumpAppear");
    m_collider = object().GetComponent<engine::Collider>();
}

void TimeJumpPlayer::OnStart() { m_meshRenderer = object().GetComponentInChildren<engine::SkinnedMeshRenderer>(); }

void TimeJumpPlayer::Setup(int playerId, TimeJumpMinigame& game) {
    m_playerId = playerId;
    m_game = game;
}

// Reads through m_game, so Setup has to come before the first TryJump or GameUpdate.
const TimeJumpParams& TimeJumpPlayer::params() const { return m_game->params(); }

// `t` counts down, so u goes from 1 at take-off to -1 at landing. With jumpTime 1, t = 0.5 gives u
// = 0 and height 2, and t = 0.25 gives u = -0.5 and height 1.5. The early return keeps a landed
// player at 0 and avoids dividing by zero.
float TimeJumpPlayer::JumpHeight(float t, float jumpTime) {
    if (t <= 0 || jumpTime <= 0) return 0;
    const float u = 2 * t / jumpTime - 1;
    return kJumpTop * (1 - u * u);
}

void TimeJumpPlayer::TryJump() {
    // The jump cooldown starts at the tap, not at the landing. With the default values a tap at 0
    // s takes off at 0.1 s, lands at about 1.1 s, and the next tap counts from 1.5 s. A cooldown
    // shorter than delay plus air time would let a tap cut off a running jump.
    if (m_jumpCooldown > 0 || m_hitCooldown > 0) return;
    m_playerPreJumpTime = params().jumpDelay;
    m_playerJumpTime = 0;
    m_jumpCooldown = params().jumpCooldown;
    SetJumping(object(), true);
    Pavo::AppSounds::PlaySound(kJumpSounds[static_cast<std::size_t>(Pavo::Common::RandomInt(0, 2))]);
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_ACTION, Global::MINIGAME_TIME_JUMP);
}

void TimeJumpPlayer::Appear() {
    if (const engine::Ref<engine::SceneObject> out =
            engine::SceneObject::Find("OutPosP" + std::to_string(m_playerId + 1))) {
        transform().SetPosition(out->transform().position());
        transform().SetRotation(out->transform().rotation());
    }
    PlayEffect(m_appearFx);
    if (m_meshRenderer) m_meshRenderer->SetEnabled(true);
    Fire(object(), "lose");
}

void TimeJumpPlayer::GameUpdate(float seconds) {
    if (m_disappearTime > 0) {
        m_disappearTime -= seconds;
        if (m_disappearTime <= 0) {
            m_disappearTime = 0;
            Appear();
        }
    }
    if (m_jumpCooldown > 0) m_jumpCooldown -= seconds;
    if (m_hitCooldown > 0) m_hitCooldown -= seconds;
    if (m_playerPreJumpTime > 0) {
        m_playerPreJumpTime -= seconds;
        if (m_playerPreJumpTime <= 0) {
            m_playerJumpTime = params().jumpTime;
            PlayEffect(m_jumpFx);
        }
    }
    const float jumpTime = params().jumpTime;
    // The turn to falling fires in the one step that crosses half the air time: with jumpTime 1,
    // going from 0.51 to 0.49 fires it, and the next step starts below 0.5 and does not.
    if (m_playerJumpTime > 0) {
        const float before = m_playerJumpTime;
        m_playerJumpTime -= seconds;
        if (m_playerJumpTime <= 0) {
            SetJumping(object(), false);
        } else if (m_playerJumpTime < jumpTime / 2 && jumpTime / 2 <= before) {
            Fire(object(), "jumpUpToDown");
        }
    }
    // The take-off delay still counts as standing on the ground. The flag stays set while the
    // player is inside the volume, so without the hit cooldown a life would go in each update.
    // Clearing the delay cancels a jump that was tapped but had not left the ground.
    if (m_playerJumpTime <= 0 && m_hazardHit && m_hitCooldown <= 0) {
        m_game->OnPlayerHit(m_playerId);
        m_playerPreJumpTime = 0;
        m_hitCooldown = params().hitCooldown;
    }
    // Just the local height is replaced, so a position set by Appear keeps its local x and z.
    engine::Vec3 local = transform().localPosition();
    local.y = JumpHeight(m_playerJumpTime, jumpTime);
    transform().SetLocalPosition(local);
}

void TimeJumpPlayer::OnHit(bool dead) {
    SetJumping(object(), false);
    if (dead) {
        PlayEffect(m_loseFx);
        if (m_collider) m_collider->SetEnabled(false);
        if (m_meshRenderer) m_meshRenderer->SetEnabled(false);
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_TIMEJUMP_DIE);
        // GameUpdate counts this down, so a knocked-out player must still be updated or it stays
        // invisible.
        m_disappearTime = kDisappearSeconds;
    } else {
        PlayEffect(m_hitFx);
        Fire(object(), "isHit");
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_TIMEJUMP_HIT);
    }
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_TIME_JUMP);
}

// Entering is not yet a hit: a player may pass through in the air, or land while still inside.
void TimeJumpHazardTrigger::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<TimeJumpPlayer> player = other.object().GetComponent<TimeJumpPlayer>())
        player->m_hazardHit = true;
}

void TimeJumpHazardTrigger::OnTriggerExit(engine::Collider& other) {
    if (const engine::Ref<TimeJumpPlayer> player = other.object().GetComponent<TimeJumpPlayer>())
        player->m_hazardHit = false;
}

void TimeJumpAIHazardTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<TimeJumpPlayer> player = other.object().GetComponent<TimeJumpPlayer>();
    auto* game = dynamic_cast<TimeJumpMinigame*>(BaseMinigame::instance());
    if (player && game) game->OnAIHazardTriggered(player->playerId());
}

}  // namespace QEL::TimeJump
