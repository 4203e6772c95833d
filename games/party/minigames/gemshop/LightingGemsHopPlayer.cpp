/*
 * Carries one player through its cycle of rest, hop, landing and short wait. A press takes the lit
 * arrow's platform and starts the hop, TickMoves animates it, and Land updates the shared board
 * and has every player look for free neighbours again. Stuns run on their own countdown beside the
 * hop, and a bounce reuses the hop with another target. Initialize must come first, since the
 * other steps rely on the minigame and the clock it sets.
 */
#include "games/party/minigames/gemshop/LightingGemsHopPlayer.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/gemshop/LightingGemsHopGem.h"
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"

namespace QEL::GemsHop {
namespace {

constexpr float kHopHeight = 1;

/// At any depth below `root`.
engine::Ref<engine::SceneObject> FindBelow(const engine::Transform& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(root, name);
    return found ? engine::Ref(found->object()) : nullptr;
}

/// An arrow's highlight: its first child.
engine::Ref<engine::SceneObject> Highlight(const engine::Ref<engine::SceneObject>& arrow) {
    return arrow && arrow->transform().ChildCount() > 0 ? engine::Ref(arrow->transform().Child(0).object()) : nullptr;
}

}  // namespace

void LightingGemsHopPlayer::Describe(engine::Type<LightingGemsHopPlayer>&) {}

void LightingGemsHopPlayer::Flag(std::string_view name, bool value) const {
    // Without a minigame or an animator the flag is dropped, so the rules work without any
    // animation.
    if (const auto animator = m_minigame ? m_minigame->animatorOf(m_playerId) : nullptr) animator->SetBool(name, value);
}

void LightingGemsHopPlayer::Initialize(LightingGemsHopMinigame& minigame, int playerId, Platform start, bool playable) {
    m_playerId = playerId;
    m_minigame = minigame;
    m_fxStun = FindBelow(transform(), "FxStun");
    m_fxLightningHit = FindBelow(transform(), "FxLightningHit");
    ShowEffect(m_fxStun, false);
    ShowEffect(m_fxLightningHit, false);
    m_yPos = transform().localPosition().y;
    m_position = start;
    // The start platform is taken from the beginning, so neighbours don't get it as a free
    // direction.
    minigame.board().SetTaken(start, true);
    m_skin = object().FindChild("Skin");
    const LightingGemsHopParams& params = minigame.Params();
    m_clock.emplace(params.maxTimeOnAPlatform, params.timeToChangeArrow);
    m_arrowParent = object().FindChild("Arrows");
    // The order of the children matters: child number d is the arrow for direction d. With fewer
    // children the other arrows stay empty and are skipped later.
    for (int d = 0; d < kDirections && m_arrowParent && d < m_arrowParent->transform().ChildCount(); ++d)
        m_arrowObjects[static_cast<std::size_t>(d)] = m_arrowParent->transform().Child(d).object();
    SetTargetsPlatform();
    for (const engine::Ref<engine::SceneObject>& arrow : m_arrowObjects) {
        const engine::Ref<engine::SceneObject> highlight = Highlight(arrow);
        if (!highlight) continue;
        if (playable) {
            if (const auto glow =
                    Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, "Arrow_Glow"))
                engine::Clone(*glow, highlight->transform());
            const engine::Vec3 scale = highlight->transform().localScale();
            // A human's highlight grows by a quarter in x and z and keeps its y: a scale of 2
            // becomes 2.5.
            highlight->transform().SetLocalScale(
                {scale.x * m_playableScale.x, scale.y * m_playableScale.y, scale.z * m_playableScale.z});
        }
        // This also switches off the one that SetTargetsPlatform has just lit, so LightArrow is
        // called again after the loop.
        highlight->SetActive(false);
    }
    LightArrow();
}

engine::Vec3 LightingGemsHopPlayer::WorldOf(Platform platform) const { return m_minigame->PlatformPosition(platform); }

void LightingGemsHopPlayer::ShowArrows() {
    for (const engine::Ref<engine::SceneObject>& arrow : m_arrowObjects) {
        if (arrow) arrow->SetActive(false);
    }
    for (const HopBoard::Target& target : m_arrows.targets()) {
        if (const auto& arrow = m_arrowObjects[static_cast<std::size_t>(target.direction)]) arrow->SetActive(true);
    }
}

void LightingGemsHopPlayer::LightArrow() {
    for (const engine::Ref<engine::SceneObject>& arrow : m_arrowObjects) {
        if (const auto highlight = Highlight(arrow)) highlight->SetActive(false);
    }
    if (const std::optional<Direction> lit = m_arrows.Lit())
        if (const auto highlight = Highlight(m_arrowObjects[static_cast<std::size_t>(*lit)]))
            highlight->SetActive(true);
}

void LightingGemsHopPlayer::SetTargetsPlatform() {
    // In the air `m_position` is still the platform being left, so its neighbours would be the
    // wrong ones. The player catches up when it lands.
    if (m_moved || m_finished) return;
    m_arrows.SetTargets(m_minigame->board().FreeNeighbours(m_position));
    ShowArrows();
    LightArrow();
    SetCurrentDir();
}

void LightingGemsHopPlayer::SetCurrentDir() {
    const std::vector<Platform> gems = m_minigame->GemPlatforms();
    m_arrowId = DirectionToNearestGem(m_position, gems, m_arrowId);
}

void LightingGemsHopPlayer::GameUpdate(float dt) {
    // Idle time and light stand still during a stun, a hop and the wait after a press, so only
    // real rest counts towards a strike.
    if (m_stunned || m_moved || m_hold || m_finished) return;
    const HopClock::Tick tick = m_clock->Step(dt / 1000);
    // The strike goes to the player's own platform. It can fail to appear when every lightning is
    // in use.
    if (tick.strike) m_minigame->AppearLighting(m_position.x, m_position.z);
    if (tick.moveLight) {
        m_arrows.Advance();
        LightArrow();
    }
}

void LightingGemsHopPlayer::OnPlayerTap() {
    if (m_stunned || m_hold || m_finished) return;
    // Boxed in: nothing is lit, and the press waits for a neighbour to free up.
    const std::optional<Platform> target = m_arrows.PressTarget();
    if (!target) return;
    m_hold = true;
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_SALTAR);
    // Each direction is a quarter turn, with half a turn added: direction 1 gives 1 * 90 + 180 =
    // 270 degrees. A press target exists only while an arrow is lit, so reading the lit direction
    // is valid here.
    if (m_skin)
        m_skin->transform().SetRotation(engine::Quat::Euler(0, static_cast<float>(*m_arrows.Lit()) * 90 + 180, 0));
    // Kept before the hop starts, because Bounce needs the platform to go back to.
    m_prevTargetPlatform = m_position;
    MoveToPlatform(*target);
}

void LightingGemsHopPlayer::MoveToPlatform(Platform target) {
    m_moved = true;
    m_hopTime = 0;
    m_landWait = 0;
    m_target = target;
    // The hop starts from where the player is right now, so a bounce in mid-air goes on from that
    // point without a jump in position. `m_position` changes only in Land, and until then the old
    // platform stays taken.
    m_currentPosition = transform().position();
    const engine::Vec3 at = WorldOf(target);
    m_targetPosition = {at.x, m_yPos, at.z};
    Flag("isJumping", true);
}

void LightingGemsHopPlayer::TickMoves(float seconds) {
    if (m_moved) {
        if (m_hopTime < kHopTime) {
            const float t = std::clamp(m_hopTime / kHopTime, 0.f, 1.f);
            // The position is set before the time is added, so the first frame shows the starting
            // point. The exact end position is set by Land.
            transform().SetPosition(engine::LerpUnclamped(m_currentPosition, m_targetPosition, t));
            m_hopTime += seconds;
            if (m_skin) {
                // Runs from -1 at the start to 1 at the end, which makes the height a parabola:
                // 0.1 s into a hop of 0.4 s it is -0.5 and the skin is 0.75 up, and at 0.2 s it is
                // 0 and the skin is at the full height of 1.
                const float arc = 2 * m_hopTime / kHopTime - 1;
                const engine::Vec3 skin = m_skin->transform().position();
                // Over the height the player stands at, which is also where it lands.
                m_skin->transform().SetPosition({skin.x, m_yPos + kHopHeight * (1 - arc * arc), skin.z});
            }
        } else {
            Land();
        }
    } else if (m_landWait > 0 && (m_landWait -= seconds) <= 0) {
        m_landWait = 0;
        m_clock->Landed();
        // Only now can the player press again; a press during the wait was turned away by the
        // hold.
        m_hold = false;
    }
    // Counted apart from the hop, so a player struck in the air still lands while stunned.
    if (m_stunLeft > 0 && (m_stunLeft -= seconds) <= 0) {
        m_stunLeft = 0;
        ShowEffect(m_fxStun, false);
        ShowEffect(m_fxLightningHit, false);
        m_stunned = false;
        Flag("isDizzy", false);
    }
}

void LightingGemsHopPlayer::Land() {
    HopBoard& board = m_minigame->board();
    // The old platform is freed before the new one is taken. If a bounce leads back to the
    // platform the player already holds, the other order would leave it marked free under the
    // player.
    board.SetTaken(m_position, false);
    m_position = m_target;
    transform().SetLocalPosition(m_targetPosition);
    if (m_skin) m_skin->transform().SetPosition(m_targetPosition);
    Flag("isJumping", false);
    // Must be cleared before RecalculateTargets, or this player would count as still in the air
    // and keep its old arrows. The new platform is also marked before that call, so the neighbours
    // see it as taken.
    m_moved = false;
    board.SetTaken(m_target, true);
    m_minigame->RecalculateTargets();
    m_landWait = WAIT_TO_CAN_MOVE;
}

void LightingGemsHopPlayer::OnTriggerEnter(engine::Collider& other) {
    const auto toucher = other.object().GetComponentInParent<LightingGemsHopPlayer>();
    // Colliders on the player's own object or below it lead back to the same player and are
    // ignored, as are things that aren't players.
    if (toucher && toucher.Get() != this) Bounce();
}

void LightingGemsHopPlayer::Bounce() {
    // One that has not hopped yet has nowhere to go back to, and stays.
    if (m_finished || !m_prevTargetPlatform) return;
    if (ShouldVO()) SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::Shared().minigameId);
    // MoveToPlatform sets the hop time back to 0, so a bounce takes a full hop even from halfway.
    MoveToPlatform(BounceTarget(m_prevTargetPlatform, m_position));
}

void LightingGemsHopPlayer::TakeGem(LightingGemsHopGem& gem) {
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_RECOJERGEMA);
    if (ShouldVO()) SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_ACTION, Global::Shared().minigameId);
    // Score adds the points and returns the new total, which is what the display needs.
    m_minigame->SetScore(m_playerId, Score(m_minigame->ScoreToAdd()));
    m_minigame->RecycleGem(gem);
    // The gem has moved by now, so the direction is worked out from its new place. Other players
    // keep theirs until their next update.
    SetCurrentDir();
}

void LightingGemsHopPlayer::Stun() {
    // A strike during a stun doesn't make it longer.
    if (m_stunned || m_finished) return;
    m_stunned = true;
    ShowEffect(m_fxStun, true);
    ShowEffect(m_fxLightningHit, true);
    SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::Shared().minigameId);
    if (const auto animator = m_minigame->animatorOf(m_playerId)) animator->SetTrigger("isHit2");
    Flag("isDizzy", true);
    m_clock->Stunned();
    // TickMoves ends a stun only when the time left was above 0. With a stun time of 0 the tiny
    // minimum lets the next tick clear it; a plain 0 would leave the player stunned for good.
    m_stunLeft = std::max(m_minigame->Params().stunTime, 1e-6f);
}

void LightingGemsHopPlayer::Finished() {
    // Only the flag and the arrows change, so a hop or stun under way can still play out.
    if (std::exchange(m_finished, true)) return;
    if (m_arrowParent) m_arrowParent->SetActive(false);
}

void LightingGemsHopPlayer::Celebrate() { Pavo::AppLog::Log("Celebrate FX"); }

// Draws above 50 count, so about half of the gems taken and bounces get a voice; Stun plays its
// own without this draw.
bool LightingGemsHopPlayer::ShouldVO() { return Pavo::Common::RandomInt(0, 100) > 50; }

}  // namespace QEL::GemsHop
