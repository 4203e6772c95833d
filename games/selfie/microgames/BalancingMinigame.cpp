/*
 * Runs a round in which a creature slides into candy on a tilting hat. Activate spawns both
 * pieces; OnUpdate turns the hat's roll into a sideways velocity through Slide, then counts the
 * clock down and shows the score once it is spent. Collisions drive the rest: the pieces track hat
 * contact in isColliding and call back through parentMinigame to eat, respawn or replace. The
 * spawn methods destroy the current piece first, so they also serve as replacement.
 */
#include "games/selfie/microgames/BalancingMinigame.h"

#include "container/Debug.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr int kCandyPlacements = 10;
constexpr float kLostBelow = -1000;  ///< A creature this far down fell out of the scene.

// Reads the vector as a range, x the low end and y the high end.
float Drawn(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

namespace Balance {

// Wrapping into one turn first makes tilts to either side symmetric: 350 becomes -10, and so does
// -10, while 180 stays 180.
float RollOf(float eulerZ) {
    const float roll = engine::Math::Repeat(eulerZ, 360);
    return roll > 180 ? roll - 360 : roll;
}

// The minus sends it to the low side, since a positive turn about z lowers the left. From rest
// with roll 20, factor 0.1, ramp 1 and delta 0.02, the target is -2 and the result -0.04.
float FollowedVelocity(float velocity, float roll, float factor, float ramp, float delta) {
    return engine::Math::Lerp(velocity, -(roll * factor), delta * ramp);
}

}  // namespace Balance

void BalancingMinigame::Describe(engine::Type<BalancingMinigame>& type) {
    type.Field("maxTime", &BalancingMinigame::maxTime)
        .Field("m_logo", &BalancingMinigame::m_logo)
        .Field("m_titleText", &BalancingMinigame::m_titleText)
        .Field("m_subText", &BalancingMinigame::m_subText)
        .Field("m_scoreDisplayTime", &BalancingMinigame::m_scoreDisplayTime)
        .Field("m_plimsyPrefab", &BalancingMinigame::m_plimsyPrefab)
        .Field("m_candyPrefab", &BalancingMinigame::m_candyPrefab)
        .Field("m_playerHat", &BalancingMinigame::m_playerHat)
        .Field("m_plimsySpeedMultipler", &BalancingMinigame::m_plimsySpeedMultipler)
        .Field("m_candySpeedMultipler", &BalancingMinigame::m_candySpeedMultipler)
        .Field("m_SpawnBounds", &BalancingMinigame::m_SpawnBounds)
        .Field("m_SpawnHeight", &BalancingMinigame::m_SpawnHeight)
        .Field("m_candySpawnBounds", &BalancingMinigame::m_candySpawnBounds)
        .Field("m_candySpawnHeight", &BalancingMinigame::m_candySpawnHeight)
        .Field("m_velocityRamp", &BalancingMinigame::m_velocityRamp)
        .Field("m_candyValue", &BalancingMinigame::m_candyValue)
        .Field("m_candySpawnDist", &BalancingMinigame::m_candySpawnDist)
        .Field("m_respawnDelay", &BalancingMinigame::m_respawnDelay)
        .Field("m_hasTutorial", &BalancingMinigame::m_hasTutorial)
        .Field("m_minigameUI", &BalancingMinigame::m_minigameUI)
        .Field("m_sFX_Source", &BalancingMinigame::m_sFX_Source)
        .Field("m_sfx_Collectable", &BalancingMinigame::m_sfx_Collectable)
        .Field("m_SFXPitchRange", &BalancingMinigame::m_SFXPitchRange);
}

void BalancingMinigame::Init() {
    m_time = maxTime;
    m_score = 0;
    if (!m_minigameUIInstance) return;
    m_bar = m_minigameUIInstance->GetTimer();
    m_scorePanel = m_minigameUIInstance->GetScorePanel();
}

// The creature comes first because SpawnCandy measures its distance from it.
void BalancingMinigame::Activate() {
    SpawnPlimsy();
    SpawnCandy();
}

float BalancingMinigame::Roll() const {
    return m_playerHat ? Balance::RollOf(m_playerHat->transform().eulerAngles().z) : 0;
}

void BalancingMinigame::OnUpdate() {
    const float roll = Roll();
    if (m_playerHat) {
        engine::Transform& hat = m_playerHat->transform();
        // The factor is drawn anew each frame, so with a wide range the candy's pull wavers. Both
        // pieces slide even while the round is inactive.
        if (m_currentCandy) m_currentCandy->Slide(hat, roll, Drawn(m_candySpeedMultipler), m_velocityRamp);
        if (m_currentPlimsyBody) {
            m_currentPlimsyBody->Slide(hat, roll, m_plimsySpeedMultipler, m_velocityRamp);
            if (m_plimsyAbnimator && m_currentPlimsyBody->rigidBody)
                m_plimsyAbnimator->SetFloat("Velocity", m_currentPlimsyBody->rigidBody->velocity().x);
        }
    }
    if (!m_active) {
        // EndGame takes only the creature; the candy goes here, once the round is inactive.
        if (m_currentCandy) engine::Destroy(m_currentCandy->object());
        return;
    }
    if (!m_minigameUIInstance) return Debug::LogError("No UI");
    // Tested before the subtraction, so the round ends a frame after the clock runs out: 0.01 less
    // 0.02 leaves -0.01, and the next update clears m_active and shows the score once.
    if (m_time <= 0) {
        m_active = false;
        return ShowScore();
    }
    m_time -= engine::Time::Delta();
    if (m_scorePanel) m_scorePanel->SetScore(m_score);
    if (m_bar) m_bar->value = m_time / maxTime;
}

void BalancingMinigame::SpawnPlimsy() {
    if (m_currentPlimsyBody) engine::Destroy(m_currentPlimsyBody->object());
    if (!m_plimsyPrefab) return;
    const engine::Vec3 at = transform().position();
    const float hatZ = m_playerHat ? m_playerHat->transform().position().z : 0;
    const engine::Vec3 spawn{at.x + Drawn(m_SpawnBounds), at.y + m_SpawnHeight, at.z + hatZ};
    engine::SceneObject& made = engine::Clone(*m_plimsyPrefab, {transform(), spawn, engine::Quat::Identity});
    m_currentPlimsyBody = made.GetComponent<BalancingMinigame_Plimsy>();
    if (m_currentPlimsyBody) m_currentPlimsyBody->parentMinigame = *this;
    m_plimsyAbnimator = made.GetComponent<engine::Animator>();
}

void BalancingMinigame::SpawnCandy() {
    if (m_currentCandy) engine::Destroy(m_currentCandy->object());
    if (!m_candyPrefab || !m_playerHat) return;
    const engine::Transform& hat = m_playerHat->transform();
    // Measured along the hat's own up axis, so the candy's start leans with a tilted hat.
    const engine::Vec3 base = hat.position() + hat.up() * m_candySpawnHeight;
    engine::SceneObject& made = engine::Clone(*m_candyPrefab, {transform(), base, engine::Quat::Identity});
    m_currentCandy = made.GetComponent<BalancingMinigame_Candy>();
    const auto fromPlimsy = [&] {
        return m_currentPlimsyBody
                   ? engine::Distance(made.transform().position(), m_currentPlimsyBody->transform().position())
                   : 0.f;
    };
    // The first spot far enough from the creature is kept: with a limit of 0.3, distances 0.1, 0.2
    // and 0.5 stop at the third. If all ten are too near, the tenth stays. Without a creature the
    // distance counts as 0, so a positive limit uses up every try.
    for (int placed = 0; placed < kCandyPlacements; ++placed) {
        made.transform().SetPosition(base + hat.right() * Drawn(m_candySpawnBounds));
        if (fromPlimsy() >= m_candySpawnDist) break;
    }
    Debug::Log(std::to_string(fromPlimsy()));
    if (m_currentCandy) m_currentCandy->parentMinigame = *this;
}

// SpawnCandy removes the eaten candy as it makes the next, so a caller must read what it needs
// from the old one first. The new total reaches the panel on the next running frame.
void BalancingMinigame::EatCandy() {
    if (!m_currentCandy) return;
    SpawnCandy();
    PlaySFX(m_sfx_Collectable);
    m_score += m_candyValue;
}

void BalancingMinigame::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_sFX_Source || !clip) return;
    m_sFX_Source->SetClip(clip);
    m_sFX_Source->pitch = Drawn(m_SFXPitchRange);
    m_sFX_Source->Play();
}

void BalancingMinigame::RespawnPlimsy() { StartRoutine(RespawnAfterDelay()); }

// The wait leaves the fallen creature alone; SpawnPlimsy destroys it just before making the new
// one.
engine::Routine BalancingMinigame::RespawnAfterDelay() {
    co_await engine::Seconds(m_respawnDelay);
    SpawnPlimsy();
}

// m_score is left as it is, so GetScore still answers until the next Init.
void BalancingMinigame::ShowScore() {
    if (!m_minigameUIInstance) return;
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
        panel->ShowScore(m_score);
}

void BalancingMinigame::EndGame() {
    // A fall pending at the end would bring a creature back onto the start screen.
    StopAllRoutines();
    if (m_currentPlimsyBody) engine::Destroy(m_currentPlimsyBody->object());
}

void OnTheHat::Describe(engine::Type<OnTheHat>& type) {
    type.Field("rigidBody", &OnTheHat::rigidBody).Field("isColliding", &OnTheHat::isColliding);
}

// isColliding, kept by the collision handlers, picks the mode. Off the hat the piece is detached
// and left to physics; on it, it becomes the hat's child and only its sideways velocity is
// steered, so y keeps what gravity and contacts gave it.
void OnTheHat::Slide(engine::Transform& hat, float roll, float factor, float ramp) {
    if (!isColliding) {
        if (transform().parent()) transform().SetParent(nullptr);
        return;
    }
    // Parenting precedes the local position, because z 0 must mean the hat's own plane.
    transform().SetParent(hat);
    const engine::Vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, 0});
    transform().SetRotation(hat.rotation());
    if (!rigidBody) return;
    const engine::Vec2 velocity = rigidBody->velocity();
    rigidBody->SetVelocity(
        {Balance::FollowedVelocity(velocity.x, roll, factor, ramp, engine::Time::Delta()), velocity.y});
}

// Contacts with other objects leave isColliding alone, so bumping into candy does not take a piece
// off the hat.
bool OnTheHat::TouchesHat(const engine::Collision2D& collision, bool touching) {
    if (!collision.collider || !collision.collider->object().GetComponent<BalancingMinigame_Hat>()) return false;
    isColliding = touching;
    return true;
}

void BalancingMinigame_Plimsy::Describe(engine::Type<BalancingMinigame_Plimsy>& type) {
    type.Base<OnTheHat>()
        .Field("m_animator", &BalancingMinigame_Plimsy::m_animator)
        .Field("m_candyFX", &BalancingMinigame_Plimsy::m_candyFX);
}

void BalancingMinigame_Plimsy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (TouchesHat(collision, true)) return;
    engine::SceneObject& other = collision.collider ? collision.collider->object() : collision.object();
    if (const engine::Ref<BalancingMinigame_Candy> candy = other.GetComponent<BalancingMinigame_Candy>()) {
        if (m_animator) m_animator->SetTrigger("Eat");
        // Taken before EatCandy, which destroys this candy.
        const engine::Color colour = candy->getSpriteColor();
        if (parentMinigame) parentMinigame->EatCandy();
        if (!m_candyFX) return;
        // It gets no parent, so the effect does not go with a creature that is replaced meanwhile.
        engine::SceneObject& effect =
            engine::Clone(*m_candyFX, {nullptr, transform().position(), engine::Quat::Identity});
        if (const engine::Ref<engine::ParticleSystem> particles = effect.GetComponent<engine::ParticleSystem>())
            particles->startColor = colour;
        return;
    }
    // Reached for contacts with neither hat nor candy; a creature below -1000 counts as fallen
    // whatever it hit.
    if (other.GetComponent<BalancingMinigame_Collider>() || transform().position().y < kLostBelow)
        if (parentMinigame) parentMinigame->RespawnPlimsy();
}

void BalancingMinigame_Candy::Describe(engine::Type<BalancingMinigame_Candy>& type) {
    type.Base<OnTheHat>()
        .Field("sprites", &BalancingMinigame_Candy::sprites)
        .Field("spriteColors", &BalancingMinigame_Candy::spriteColors)
        .Field("SR", &BalancingMinigame_Candy::SR);
}

void BalancingMinigame_Candy::OnStart() {
    // The upper bound is exclusive, giving a valid index; with no sprites the check below keeps
    // the picture as it was.
    id = engine::Random::Range(0, static_cast<int>(sprites.size()));
    if (SR && id < static_cast<int>(sprites.size())) SR->sprite = sprites[id];
}

engine::Color BalancingMinigame_Candy::getSpriteColor() const {
    if (spriteColors.empty()) return {};
    // With three sprites and two colours, id 2 takes the first colour.
    return id < static_cast<int>(spriteColors.size()) ? spriteColors[id] : spriteColors.front();
}

void BalancingMinigame_Candy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (TouchesHat(collision, true)) return;
    // Unlike the creature, a fallen candy is replaced at once, and it brings no points.
    if (collision.collider && collision.collider->object().GetComponent<BalancingMinigame_Collider>() && parentMinigame)
        parentMinigame->SpawnCandy();
}

}  // namespace Selfie
