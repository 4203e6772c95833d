/*
 * Moves one player along z, out with direction -1 and back with +1, and keeps the states that can
 * stop it. A tap sets the hold and raises the shield; a release goes through Stand, which lowers
 * the shield at once but leaves the hold to run out in TickWaits. Stun runs a dizzy time and then
 * a recovery, both counted down in TickWaits too. GameUpdate walks only while the player is
 * neither finished, stunned nor holding, so TickWaits must go on being called for it to walk
 * again.
 */
#include "games/party/minigames/moonstruck/MoonstruckPlayer.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"
#include "platform/animation/Animator.h"

namespace QEL::Moonstruck {
namespace {

constexpr float kArrowBack = 180;  // Degrees about the vertical: the arrow points the way back.

}  // namespace

void MoonstruckPlayer::Describe(engine::Type<MoonstruckPlayer>&) {}

void MoonstruckPlayer::Initialize(MoonstruckMinigame& minigame, int playerId) {
    m_minigame = minigame;
    m_playerId = playerId;
    // This overwrites any speed set before, so OverwriteAiSpeed has to be called after Initialize.
    m_speed = minigame.Params().tuning.playersSpeed;
    m_direction = -1;
    m_shield = object().FindChild("Shield");
    // The hit effect sits inside the shield, so a player without a shield has none either.
    m_fxShieldHit = m_shield ? m_shield->FindChild("ShieldHemisphere/FxShieldHit") : nullptr;
    m_arrow = object().FindChild("Arrow");
    m_fxStun = object().FindChild("FxStun");
    m_fxHit = object().FindChild("FxPulseHit");
    m_fxHiddenInBox = object().FindChild("FxHiddenInBox");
    for (const auto& part : {m_shield, m_fxShieldHit, m_arrow, m_fxStun, m_fxHit, m_fxHiddenInBox})
        ShowEffect(part, false);
}

// Does nothing before Initialize or when the minigame has no animator for this player.
void MoonstruckPlayer::Flag(std::string_view name, bool value) const {
    if (const engine::Ref<engine::Animator> animator = m_minigame ? m_minigame->animatorOf(m_playerId) : nullptr)
        animator->SetBool(name, value);
}

void MoonstruckPlayer::Fire(std::string_view trigger) const {
    if (const engine::Ref<engine::Animator> animator = m_minigame ? m_minigame->animatorOf(m_playerId) : nullptr)
        animator->SetTrigger(trigger);
}

void MoonstruckPlayer::GameUpdate(float seconds) {
    if (m_finished || m_stunned || m_hold) return;
    transform().Translate({0, 0, seconds * m_direction * m_speed});
}

void MoonstruckPlayer::TickWaits(float seconds) {
    // A wait of 0 is not running, so the subtraction happens only while one is. The hold outlasts
    // the shield by this wait.
    if (m_waitForMove > 0 && (m_waitForMove -= seconds) <= 0) {
        m_waitForMove = 0;
        m_hold = false;
    }
    if (m_dizzyLeft > 0 && (m_dizzyLeft -= seconds) <= 0) {
        m_dizzyLeft = 0;
        Flag("isDizzy", false);
        // The stun outlasts the dizziness: with a dizzy time of 2 s, m_stunned clears after about
        // 2.85 s. The else below leaves the recovery its full time, counted from the next frame.
        m_recoveryLeft = DELAY_TO_RESET_STUN;
    } else if (m_recoveryLeft > 0 && (m_recoveryLeft -= seconds) <= 0) {
        m_recoveryLeft = 0;
        ShowEffect(m_fxStun, false);
        ShowEffect(m_fxHit, false);
        // A player placed while it was dizzy keeps its arrow hidden.
        ShowEffect(m_arrow, !m_finished);
        m_stunned = false;
    }
}

void MoonstruckPlayer::OnPlayerTap() {
    if (m_finished || m_stunned || m_hold) return;
    // A release during a stun starts a walking wait although nothing is held. Left running, it
    // would end the hold of a tap made just after the stun, with the shield still up.
    m_waitForMove = 0;
    m_hold = true;
    ProtectWithShield();
}

void MoonstruckPlayer::ProtectWithShield() {
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CERRARCAJA);
    ShowEffect(m_shield, true);
    ShowEffect(m_fxHiddenInBox, true);
    Flag("walkShield", true);
}

void MoonstruckPlayer::Stand() {
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_ABRIRCAJA);
    ShowEffect(m_fxShieldHit, false);
    ShowEffect(m_shield, false);
    ShowEffect(m_fxHiddenInBox, false);
    Flag("walkShield", false);
    m_waitForMove = DELAY_TO_WALK;
}

bool MoonstruckPlayer::ShieldUp() const { return Shown(m_shield); }

void MoonstruckPlayer::CollectMoonstone() {
    // A second call changes nothing: the stone turns the player round once.
    if (std::exchange(m_gemToken, true)) return;
    m_direction = 1;
    if (m_arrow) m_arrow->transform().SetRotation(engine::Quat::Euler(0, kArrowBack, 0));
    Flag("walkForward", false);
    Flag("walkBackwards", true);
}

void MoonstruckPlayer::Stun() {
    if (m_finished || m_stunned) return;
    // The hold decides, not the shield's visibility, so a pulse in the half second after a release
    // still bounces off.
    if (m_hold) {
        ShowEffect(m_fxShieldHit, true);
        SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_ACTION, Global::Shared().minigameId);
        return;
    }
    m_stunned = true;
    ShowEffect(m_arrow, false);
    ShowEffect(m_fxHit, true);
    ShowEffect(m_fxStun, true);
    Fire("isHit2");
    Flag("isDizzy", true);
    if (ShouldVO()) SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::Shared().minigameId);
    m_dizzyLeft = m_minigame->Params().tuning.playersStunningTime;
    m_recoveryLeft = 0;
    // With no dizzy time the recovery begins at once.
    if (m_dizzyLeft <= 0) {
        // TickWaits starts the recovery only when a positive dizzy time runs out. Without this
        // branch a time of 0 would leave the player stunned for good.
        Flag("isDizzy", false);
        m_recoveryLeft = DELAY_TO_RESET_STUN;
    }
}

void MoonstruckPlayer::Finish() {
    // GameUpdate checks this flag, so the wait that Stand starts below clears the hold without
    // setting the player walking again.
    m_finished = true;
    ShowEffect(m_shield, false);
    ShowEffect(m_arrow, false);
    Flag("walkShield", false);
    Flag("walkForward", false);
    Flag("walkBackwards", false);
    Stand();
}

void MoonstruckPlayer::OnStart() { ShowEffect(m_arrow, true); }

void MoonstruckPlayer::Celebrate() { Pavo::AppLog::Log("Celebrate FX"); }

bool MoonstruckPlayer::ShouldVO() { return Pavo::Common::RandomInt(0, 100) > 50; }

}  // namespace QEL::Moonstruck
