/*
 * Drops treats one after another, lets the player's hat carry them by its tilt, and scores those
 * that reach a catcher wanting their ID. The game owns the clock, the score and the current treat;
 * updateFromFaceData steers that treat and ends the round. Treats hold a link back to the game and
 * report from their own collision and update callbacks, asking Spawntreat for a successor when
 * they are caught, lost or fallen. Those requests depend on the round being active, so clearing
 * m_active also stops the supply.
 */
#include "games/selfie/microgames/SortingHatMicrogame.h"

#include "container/Debug.h"
#include "games/selfie/microgames/BalancingMinigame.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
// Compared with a treat's world y, not its distance below the hat.
constexpr float kKnockedAwayBelow = -350;

// Prefers the object of the collider that was struck and falls back to the collision's own. Enter
// and exit both go through here, so they test the same object for a hat.
engine::SceneObject& OtherOf(const engine::Collision2D& collision) {
    return collision.collider ? collision.collider->object() : collision.object();
}
}  // namespace

void SortingHatMicrogame::Describe(engine::Type<SortingHatMicrogame>& type) {
    type.Base<FaceController>()
        .Field("maxTime", &SortingHatMicrogame::maxTime)
        .Field("m_logo", &SortingHatMicrogame::m_logo)
        .Field("m_titleText", &SortingHatMicrogame::m_titleText)
        .Field("m_subText", &SortingHatMicrogame::m_subText)
        .Field("m_scoreDisplayTime", &SortingHatMicrogame::m_scoreDisplayTime)
        .Field("m_scoreMultiplayer", &SortingHatMicrogame::m_scoreMultiplayer)
        .Field("m_minHeadDist", &SortingHatMicrogame::m_minHeadDist)
        .Field("m_treatPrefabs", &SortingHatMicrogame::m_treatPrefabs)
        .Field("m_playerHat", &SortingHatMicrogame::m_playerHat)
        .Field("m_treatSpeedMultipler", &SortingHatMicrogame::m_treatSpeedMultipler)
        .Field("m_SpawnBounds", &SortingHatMicrogame::m_SpawnBounds)
        .Field("m_SpawnHeight", &SortingHatMicrogame::m_SpawnHeight)
        .Field("m_velocityRamp", &SortingHatMicrogame::m_velocityRamp)
        .Field("m_hasTutorial", &SortingHatMicrogame::m_hasTutorial)
        .Field("m_minigameUI", &SortingHatMicrogame::m_minigameUI)
        .Field("m_sFX_Source", &SortingHatMicrogame::m_sFX_Source)
        .Field("m_sfx_Collectable", &SortingHatMicrogame::m_sfx_Collectable)
        .Field("m_SFXPitchRange", &SortingHatMicrogame::m_SFXPitchRange)
        .Field("m_tooCloseVO", &SortingHatMicrogame::m_tooCloseVO)
        .Field("TreatHint1", &SortingHatMicrogame::TreatHint1)
        .Field("TreatHint2", &SortingHatMicrogame::TreatHint2);
}

void SortingHatMicrogame::Init() {
    m_time = maxTime;
    m_score = 0;
    if (m_minigameUIInstance) {
        m_bar = m_minigameUIInstance->GetTimer();
        m_scorePanel = m_minigameUIInstance->GetScorePanel();
        m_finalScoreAnimator = m_minigameUIInstance->object().GetComponent<engine::Animator>();
        const engine::Ref<UIGameobjectRefs> refs = m_minigameUIInstance->object().GetComponent<UIGameobjectRefs>();
        // The move-back text has to be the first entry of the UI's object list; without one the
        // game still waits, but shows no text.
        getBackTxt = refs && !refs->gameObjects.empty() ? refs->gameObjects.front() : nullptr;
    }
    if (TreatHint1) TreatHint1->SetActive(true);
    if (TreatHint2) TreatHint2->SetActive(true);
}

void SortingHatMicrogame::Activate() {
    const engine::Ref<engine::SceneObject> lost = SharedObjectInventory::Lookup("Lost Tracking Panel");
    // With the tracking panel up, no treat is dropped yet; updateFromFaceData makes one later if
    // there is still none.
    if (!lost || !lost->IsActive()) Spawntreat();
}

// Replaces the current treat rather than adding to it: the old one goes first, even if no prefab
// can then be picked. Callers therefore need no cleanup of their own.
void SortingHatMicrogame::Spawntreat() {
    if (m_currenttreatBody) engine::Destroy(m_currenttreatBody->object());
    if (m_treatPrefabs.empty()) return;
    const engine::Ref<engine::SceneObject>& pick =
        m_treatPrefabs.at(engine::Random::Range(0, static_cast<int>(m_treatPrefabs.size())));
    if (!pick) return;
    const engine::Vec3 at = transform().position();
    const float hatZ = m_playerHat ? m_playerHat->transform().position().z : 0;
    // The bounds are offsets from this object, not world positions: with the object at x 5 and
    // bounds of -20 and 20, a treat starts between -15 and 25.
    const float offset = engine::Random::Range(m_SpawnBounds.x, m_SpawnBounds.y);
    engine::SceneObject& made = engine::Clone(
        *pick, {transform(), engine::Vec3{at.x + offset, at.y + m_SpawnHeight, at.z + hatZ}, engine::Quat::Identity});
    m_currenttreatBody = made.GetComponent<SortingHatMicrogame_Treat>();
    // Without this link the treat could neither score nor ask for its replacement, as its
    // callbacks check it first.
    if (m_currenttreatBody) m_currenttreatBody->parentMinigame = *this;
    m_treatAbnimator = made.GetComponent<engine::Animator>();
}

void SortingHatMicrogame::updateFromFaceData(const FaceData& face) {
    if (m_active && face.scale > m_minHeadDist) {
        // Too close: the child is asked to move back, and everything waits.
        if (getBackTxt) getBackTxt->SetActive(true);
        // Comparing the clip starts the voice once instead of on every frame spent too close. It
        // can play again after PlaySFX has put another clip in the source.
        if (m_sFX_Source && m_tooCloseVO && m_sFX_Source->clip() != m_tooCloseVO) {
            m_sFX_Source->SetClip(m_tooCloseVO);
            // PlaySFX leaves a random pitch behind, which would distort the voice.
            m_sFX_Source->pitch = 1;
            m_sFX_Source->Play();
        }
        // Returning here skips both the steering and the clock, so waiting costs the player no
        // time.
        return;
    }
    // Runs before the active check, so a treat on the hat follows it outside the round too.
    SteerTreat();
    if (!m_active) return;
    if (getBackTxt) getBackTxt->SetActive(false);
    if (!m_currenttreatBody) Spawntreat();
    if (!m_minigameUIInstance) return Debug::LogError("No UI");
    // The clock is tested before it is reduced, so the bar may dip just under 0 on the last
    // counted frame. m_active is cleared before ShowScore so that treats stop asking for
    // successors.
    if (m_time <= 0) {
        m_active = false;
        return ShowScore();
    }
    m_time -= engine::Time::Delta();
    if (m_scorePanel) m_scorePanel->SetScore(m_score);
    if (m_bar) m_bar->value = m_time / maxTime;
}

void SortingHatMicrogame::SteerTreat() {
    if (!m_currenttreatBody) return;
    engine::Transform& treat = m_currenttreatBody->transform();
    if (m_currenttreatBody->isColliding && m_playerHat) {
        engine::Transform& hat = m_playerHat->transform();
        // While touching, the treat becomes the hat's child, so it moves along with the hat; the
        // zero local z holds it in the hat's plane and the copied rotation keeps it level with the
        // brim.
        treat.SetParent(hat);
        const engine::Vec3 local = treat.localPosition();
        treat.SetLocalPosition({local.x, local.y, 0});
        treat.SetRotation(hat.rotation());
        if (const engine::Ref<engine::Rigidbody2D>& body = m_currenttreatBody->rigidBody) {
            const float tilt = Balance::RollOf(hat.eulerAngles().z);
            const engine::Vec2 velocity = body->velocity();
            // Only the sideways speed is worked out from the tilt. The vertical speed is passed
            // back unchanged, so falling isn't disturbed.
            body->SetVelocity({Balance::FollowedVelocity(velocity.x, tilt, m_treatSpeedMultipler, m_velocityRamp,
                                                         engine::Time::Delta()),
                               velocity.y});
        }
    } else if (treat.parent()) {
        // Once contact ends the treat must leave the hat, or it would go on moving with it instead
        // of falling freely.
        treat.SetParent(nullptr);
    }
    if (m_treatAbnimator && m_currenttreatBody->rigidBody)
        m_treatAbnimator->SetFloat("Velocity", m_currenttreatBody->rigidBody->velocity().x);
}

void SortingHatMicrogame::CatchTreat() {
    PlaySFX(m_sfx_Collectable);
    // The sound plays for any catch, but points stop once the clock has run out.
    if (m_time > 0) m_score += m_scoreMultiplayer;
}

void SortingHatMicrogame::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_sFX_Source || !clip) return;
    m_sFX_Source->SetClip(clip);
    m_sFX_Source->pitch = engine::Random::Range(m_SFXPitchRange.x, m_SFXPitchRange.y);
    m_sFX_Source->Play();
}

void SortingHatMicrogame::ShowScore() {
    // Removes the treat still in play, so it can't be caught behind the final score.
    if (m_currenttreatBody) engine::Destroy(m_currenttreatBody->object());
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (m_minigameUIInstance)
        if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
            panel->ShowScore(m_score);
    if (m_finalScoreAnimator) m_finalScoreAnimator->Play("ShowFinalScore");
}

void SortingHatMicrogame_Treat::Describe(engine::Type<SortingHatMicrogame_Treat>& type) {
    type.Field("m_ID", &SortingHatMicrogame_Treat::m_ID)
        .Field("rigidBody", &SortingHatMicrogame_Treat::rigidBody)
        .Field("isColliding", &SortingHatMicrogame_Treat::isColliding);
}

void SortingHatMicrogame_Treat::OnUpdate() {
    // A treat knocked away is replaced once it has fallen far enough.
    if (transform().position().y < kKnockedAwayBelow && parentMinigame && parentMinigame->active())
        parentMinigame->Spawntreat();
}

void SortingHatMicrogame_Treat::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject& other = OtherOf(collision);
    if (const engine::Ref<SortingHatMicrogame_Catcher> catcher = other.GetComponent<SortingHatMicrogame_Catcher>()) {
        if (catcher->desiredID != m_ID) {
            // Losing its collider lets a refused treat drop without touching anything again. It
            // isn't replaced here: OnUpdate does that once it falls below the limit.
            if (const engine::Ref<engine::Collider2D> own = object().GetComponent<engine::Collider2D>())
                engine::Destroy(*own);
            return catcher->RefuseTreat();
        }
        catcher->CatchTreat();
        // Copied out first because parentMinigame belongs to the treat, which is destroyed before
        // the game is asked for the next one.
        const engine::Ref<SortingHatMicrogame> game = parentMinigame;
        if (game) game->CatchTreat();
        engine::Destroy(object());
        if (game && game->active()) game->Spawntreat();
        return;
    }
    if (other.GetComponent<BalancingMinigame_Hat>()) {
        // Only a flag is set here; SteerTreat reads it on its next run and does the attaching.
        isColliding = true;
    } else if (other.GetComponent<BalancingMinigame_Collider>()) {
        // This contact counts as a loss: a new treat comes at once, without the long fall, and the
        // score stays as it was.
        if (parentMinigame && parentMinigame->active()) parentMinigame->Spawntreat();
    }
}

void SortingHatMicrogame_Treat::OnCollisionExit2D(const engine::Collision2D& collision) {
    // Leaving other objects doesn't matter; only losing the hat makes SteerTreat let go.
    if (OtherOf(collision).GetComponent<BalancingMinigame_Hat>()) isColliding = false;
}

void SortingHatMicrogame_Catcher::Describe(engine::Type<SortingHatMicrogame_Catcher>& type) {
    type.Field("desiredID", &SortingHatMicrogame_Catcher::desiredID)
        .Field("m_animator", &SortingHatMicrogame_Catcher::m_animator)
        .Method("CatchTreat", &SortingHatMicrogame_Catcher::CatchTreat)
        .Method("RefuseTreat", &SortingHatMicrogame_Catcher::RefuseTreat);
}

void SortingHatMicrogame_Catcher::CatchTreat() {
    if (m_animator) m_animator->SetTrigger("Eat");
}

void SortingHatMicrogame_Catcher::RefuseTreat() {
    if (m_animator) m_animator->SetTrigger("Yeet");
}

}  // namespace Selfie
