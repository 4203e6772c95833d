/*
 * Runs a flying game in which a finger steers a character sideways while clouds scroll past and
 * the score climbs with time. `Init` starts the run at once or after a timed transition, and
 * `startafterReady` resets its values. From then on `OnUpdate` asks `flight` whether the character
 * flies, and `Fly` handles touch, cloud movement, points and spawning. Collisions arrive
 * separately through `FlyingMinigame_Overlap`, which calls `HitCloud` or `GetCollectable`. Losing
 * the last life and leaving early both go through `PlayEndAnimation`, which stops the effects and
 * destroys the clouds before `flight` is told that the transition is over.
 */
#include "games/selfie/microgames/FlyingMinigame.h"

#include <algorithm>

#include "frameworks/selfievariables/TextureScroll.h"
#include "games/selfie/face/FaceTracking.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr float kFailScoreSeconds = 3;
constexpr float kMostSecondsBetweenClouds = 100;
constexpr int kCollectablePoints = 5;
constexpr float kCharacterSpan = 4;  ///< The character's x runs from -2 to 2.
}  // namespace

namespace Flight {

// The share is clamped first, so a value outside 0 to 1 can't push the character past the edges:
// 0.25 gives 0.25 * 4 - 2 = -1, and 1.2 gives 2.
float CharacterX(float share) { return engine::Math::Clamp01(share) * kCharacterSpan - kCharacterSpan / 2; }

// A step of constant speed that stops at the target instead of passing it. At 1.5 widths a second
// and a frame of 0.02 s the step is 0.03, so 0.5 steered towards 0.52 lands on 0.52.
float Steered(float share, float target, float screenWidthsPerSecond, float deltaSeconds) {
    return engine::Math::MoveTowards(share, target, deltaSeconds * screenWidthsPerSecond);
}

// The cap must not be negative. It limits the speed both ways, so it serves clouds that move down
// (negative) as well as up: -3 with an increment of -0.5 and a cap of 3.2 gives -3.2.
float NextCloudSpeed(float speed, float increment, float cap) {
    return engine::Math::Clamp(speed + increment, -cap, cap);
}

// Here `cap` is the floor, as a negative increment shortens the wait: 0.5 s with -0.2 and a cap of
// 0.4 gives 0.4. With a cap of 0 the wait can shrink until `Fly` spawns a cloud on every frame.
float NextSpawnSeconds(float seconds, float increment, float cap) {
    return engine::Math::Clamp(seconds + increment, cap, kMostSecondsBetweenClouds);
}

}  // namespace Flight

void FlyingObjects::Describe(engine::Type<FlyingObjects>& type) {
    type.Field("score", &FlyingObjects::score).Field("spawnable", &FlyingObjects::spawnable);
}

void FlyingMinigame::Describe(engine::Type<FlyingMinigame>& type) {
    type.Field("m_logo", &FlyingMinigame::m_logo)
        .Field("m_titleText", &FlyingMinigame::m_titleText)
        .Field("m_subText", &FlyingMinigame::m_subText)
        .Field("m_ducksBottomPanel", &FlyingMinigame::m_ducksBottomPanel)
        .Field("m_hasTutorial", &FlyingMinigame::m_hasTutorial)
        .Field("m_minigameUI", &FlyingMinigame::m_minigameUI)
        .Field("m_faceTracking", &FlyingMinigame::m_faceTracking)
        .Field("m_playerTransform", &FlyingMinigame::m_playerTransform)
        .Field("m_animator", &FlyingMinigame::m_animator)
        .Field("m_movementSpeed", &FlyingMinigame::m_movementSpeed)
        .Field("m_xMovementSpeed", &FlyingMinigame::m_xMovementSpeed)
        .Field("m_activeYPos", &FlyingMinigame::m_activeYPos)
        .Field("m_inActiveYPos", &FlyingMinigame::m_inActiveYPos)
        .Field("m_lives", &FlyingMinigame::m_lives)
        .Field("m_particles", &FlyingMinigame::m_particles)
        .Field("m_animationTransitionTime", &FlyingMinigame::m_animationTransitionTime)
        .Field("m_cloudsToSpawn", &FlyingMinigame::m_cloudsToSpawn)
        .Field("m_cloudSpeed", &FlyingMinigame::m_cloudSpeed)
        .Field("m_cloudSpawnSpeed", &FlyingMinigame::m_cloudSpawnSpeed)
        .Field("m_cloudKillPos", &FlyingMinigame::m_cloudKillPos)
        .Field("m_cloudSpeedIncrement", &FlyingMinigame::m_cloudSpeedIncrement)
        .Field("m_cloudSpawnSpeedIncrement", &FlyingMinigame::m_cloudSpawnSpeedIncrement)
        .Field("m_cloudSpeedCap", &FlyingMinigame::m_cloudSpeedCap)
        .Field("m_cloudSpawnSpeedCap", &FlyingMinigame::m_cloudSpawnSpeedCap)
        .Field("m_cloudParent", &FlyingMinigame::m_cloudParent)
        .Field("m_bgColorFinalTime", &FlyingMinigame::m_bgColorFinalTime)
        .Field("m_bgRenderer", &FlyingMinigame::m_bgRenderer)
        .Field("m_bgspeed", &FlyingMinigame::m_bgspeed)
        .Field("m_bgscrolling", &FlyingMinigame::m_bgscrolling)
        .Field("backgroundObjects", &FlyingMinigame::backgroundObjects)
        .Field("m_constantSFX", &FlyingMinigame::m_constantSFX)
        .Field("m_sFX", &FlyingMinigame::m_sFX)
        .Field("m_vo", &FlyingMinigame::m_vo)
        .Field("m_constantSound", &FlyingMinigame::m_constantSound)
        .Field("m_sfx_Collectable", &FlyingMinigame::m_sfx_Collectable)
        .Field("m_sfx_Start", &FlyingMinigame::m_sfx_Start)
        .Field("m_sfx_HitCloud", &FlyingMinigame::m_sfx_HitCloud)
        .Field("m_sfx_Fail", &FlyingMinigame::m_sfx_Fail)
        .Field("m_vo_HitCloud", &FlyingMinigame::m_vo_HitCloud)
        .Field("m_vo_Fail", &FlyingMinigame::m_vo_Fail)
        .Field("m_vo_Collectable", &FlyingMinigame::m_vo_Collectable)
        .Method("HitCloud", &FlyingMinigame::HitCloud)
        .Method("GetCollectable", &FlyingMinigame::GetCollectable);
}

// The resting state before a flight: `startafterReady` later reverses all three settings, and
// `PlayEndAnimation` restores them.
void FlyingMinigame::OnCreate() {
    if (m_animator) m_animator->SetBool("Playing", false);
    SetScroll(0);
    SetFaceShown(false);
}

// The tracking component's flag has the opposite sense, hence the negation.
void FlyingMinigame::SetFaceShown(bool shown) {
    if (m_faceTracking) m_faceTracking->faceReplacementDeactivated = !shown;
}

void FlyingMinigame::SetActive(bool active) {
    // The framework's exit; its activation adds nothing, as the flight began in `Init`.
    if (!active) flight.Exit();
}

// `flight` decides whether the run may begin now. If not, `StartTransition` waits and asks it
// again.
void FlyingMinigame::Init() {
    if (flight.Init()) return startafterReady();
    StartRoutine(StartTransition());
}

void FlyingMinigame::startafterReady() {
    mgTime = 0;
    // Fetched anew for each run, because the lobby destroys the interface on exit and makes
    // another for the next game. It may be null, so later uses check it.
    m_scorePanel = m_minigameUIInstance ? m_minigameUIInstance->GetScorePanel() : nullptr;
    m_score = 0;
    m_currentLives = m_lives;
    m_currentcloudSpeed = m_cloudSpeed;
    m_currentcloudSpawnSpeed = m_cloudSpawnSpeed;
    if (m_animator) m_animator->SetBool("Playing", true);
    SetScroll(m_bgspeed);
    SetFaceShown(true);
    PlaySFX(m_sfx_Start);
    if (m_constantSFX && m_constantSound) {
        m_constantSFX->SetClip(m_constantSound);
        m_constantSFX->Play();
    }
    if (m_particles) m_particles->Play();
}

void FlyingMinigame::OnUpdate() {
    const float delta = engine::Time::Delta();
    // Eases towards the target by a share of the remaining gap, about 2% in a frame of 0.02 s, so
    // a sudden change of `newbgcolor` still fades smoothly.
    bgcolor = engine::Math::Lerp(bgcolor, newbgcolor, delta);
    if (m_bgRenderer) m_bgRenderer->material().SetFloat("_ColorLerp", bgcolor);
    if (flight.StepFrame()) {
        // Left without its end sequence, through the exit button.
        PlayEndAnimation();
        StartRoutine(EndTransition());
    }
    if (flight.Flies()) {
        Fly(delta);
    } else {
        ypos = engine::Math::Lerp(ypos, m_activeYPos, delta * m_movementSpeed);
        // Recentres the steering, so the character drifts back to the middle whenever it isn't
        // flying.
        inputxpos = 0.5f;
    }
    // Taken before the steering step, so it holds the full distance still to go: positive while
    // the character is to the right of its target, 0 once it has arrived.
    if (m_animator) m_animator->SetFloat("XAcc", xpos - inputxpos);
    xpos = Flight::Steered(xpos, inputxpos, m_xMovementSpeed, delta);
    if (!m_playerTransform) return;
    const engine::Vec3 at = m_playerTransform->position();
    m_playerTransform->SetPosition({Flight::CharacterX(xpos), ypos, at.z});
}

void FlyingMinigame::Fly(float delta) {
    ypos = engine::Math::Lerp(ypos, m_inActiveYPos, delta * m_movementSpeed);
    // Without a touch the last target stays, so the character keeps moving to where the finger
    // was. A touch at x = 300 on a screen 1200 wide gives 0.25.
    if (engine::Input::TouchCount() > 0)
        inputxpos = engine::Input::GetTouch(0).position.x / static_cast<float>(engine::Screen::Width());
    // Moving the shared parent moves each cloud under it by the same amount, so a change of speed
    // affects clouds already on screen too.
    if (m_cloudParent) {
        engine::Transform& clouds = m_cloudParent->transform();
        clouds.SetPosition(clouds.position() + engine::Vec3{0, m_currentcloudSpeed * delta, 0});
    }
    mgTime += delta;
    newbgcolor = engine::Math::Clamp01(mgTime / m_bgColorFinalTime);
    // One cloud goes at most each frame.
    const auto gone = std::find_if(m_currentClouds.begin(), m_currentClouds.end(), [&](const auto& cloud) {
        // The kill height is a lower limit, so the scroll carries clouds to it only while the
        // speed is negative. Empty entries are passed over.
        return cloud && cloud->transform().position().y <= m_cloudKillPos;
    });
    // The slot is emptied before the object is destroyed, and then erased, so the list keeps no
    // reference to a destroyed cloud.
    if (gone != m_currentClouds.end()) engine::Destroy(*std::exchange(*gone, nullptr)), m_currentClouds.erase(gone);
    const float now = engine::Time::Now();
    // At most one point a frame, counted from the frame that gave the last one. `startafterReady`
    // leaves both timestamps alone, so a run can score on its first flying frame.
    if (now > m_lastScoreTime + 1) {
        m_lastScoreTime = now;
        ScorePoint();
    }
    // Checked after `ScorePoint`, so a wait shortened in this frame already applies.
    if (now >= m_lastCloud + m_currentcloudSpawnSpeed) {
        m_lastCloud = now;
        SpawnCloud();
    }
}

// Runs for each timed point. The points of a collectable go through `GetCollectable` and leave the
// clouds' speed and spacing as they are.
void FlyingMinigame::ScorePoint() {
    ++m_score;
    if (m_scorePanel) m_scorePanel->SetScore(m_score);
    for (const FlyingObjects& extra : backgroundObjects)
        if (extra.score == m_score && extra.spawnable) engine::Clone(*extra.spawnable, transform());
    m_currentcloudSpeed = Flight::NextCloudSpeed(m_currentcloudSpeed, m_cloudSpeedIncrement, m_cloudSpeedCap);
    m_currentcloudSpawnSpeed =
        Flight::NextSpawnSeconds(m_currentcloudSpawnSpeed, m_cloudSpawnSpeedIncrement, m_cloudSpawnSpeedCap);
}

void FlyingMinigame::SpawnCloud() {
    // With nothing to spawn, `Fly` has already stored the time, so the next attempt comes a full
    // interval later.
    if (m_cloudsToSpawn.empty()) return;
    const engine::Ref<engine::SceneObject>& pick =
        m_cloudsToSpawn.at(engine::Random::Range(0, static_cast<int>(m_cloudsToSpawn.size())));
    if (!pick) return;
    engine::SceneObject& cloud = engine::Clone(*pick, transform());
    // Under the parent the cloud scrolls with the others; without a parent `Fly` doesn't move it.
    if (m_cloudParent) cloud.transform().SetParent(m_cloudParent->transform());
    // `Fly` and `PlayEndAnimation` find clouds to destroy through this list alone.
    m_currentClouds.push_back(cloud);
}

void FlyingMinigame::HitCloud() {
    --m_currentLives;
    PlaySFX(m_sfx_HitCloud);
    if (m_minigameUIInstance)
        if (const engine::Ref<UILivesCounter> counter = m_minigameUIInstance->object().GetComponent<UILivesCounter>())
            counter->setLives(m_currentLives);
    // With 3 lives, the first two hits leave 2 and 1 and play the collision; the third leaves 0
    // and ends the flight.
    if (m_currentLives > 0) {
        PlayRandomVO(m_vo_HitCloud);
        if (m_animator) m_animator->SetTrigger("Collision");
        return;
    }
    PlayRandomVO(m_vo_Fail);
    StartRoutine(ShowFailScore());
}

void FlyingMinigame::GetCollectable() {
    PlaySFX(m_sfx_Collectable);
    PlayRandomVO(m_vo_Collectable);
    m_score += kCollectablePoints;
    if (m_scorePanel) m_scorePanel->SetScore(m_score);
}

void FlyingMinigame::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_sFX || !clip) return;
    m_sFX->SetClip(clip);
    m_sFX->Play();
}

// Speech has its own source, so it doesn't replace the effect that `PlaySFX` started just before
// it.
void FlyingMinigame::PlayVO(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_vo || !clip) return;
    m_vo->SetClip(clip);
    m_vo->Play();
}

void FlyingMinigame::PlayRandomVO(const std::vector<engine::Ref<engine::AudioClip>>& voices) {
    if (voices.empty()) return;
    PlayVO(voices.at(engine::Random::Range(0, static_cast<int>(voices.size()))));
}

// The score stays in `m_score` throughout, since the lobby reads it through `GetScore` on the way
// out.
engine::Routine FlyingMinigame::ShowFailScore() {
    if (m_scorePanel) m_scorePanel->Deactivate();
    flight.Fail();
    PlayEndAnimation();
    if (m_minigameUIInstance) {
        // The final panel leaves the game by itself after its display time, so the exit button is
        // disabled meanwhile.
        m_minigameUIInstance->ToggleExitButton(false);
        if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
            panel->ShowScore(m_score);
    }
    co_await engine::Seconds(kFailScoreSeconds);
    newbgcolor = 0;
    flight.TransitionOver();
}

engine::Routine FlyingMinigame::StartTransition() {
    co_await engine::Seconds(m_animationTransitionTime);
    // The phase may have changed during the wait, so the flight begins only if `flight` agrees.
    if (flight.StartTransitionOver()) startafterReady();
}

engine::Routine FlyingMinigame::EndTransition() {
    co_await engine::Seconds(m_animationTransitionTime);
    flight.TransitionOver();
}

// Shared by both endings, so it plays the fail sound and the end animation after an early exit as
// well.
void FlyingMinigame::PlayEndAnimation() {
    SetFaceShown(false);
    newbgcolor = 0;
    if (m_constantSFX) m_constantSFX->Stop();
    PlaySFX(m_sfx_Fail);
    if (m_animator) m_animator->SetTrigger("End");
    if (m_cloudParent) {
        engine::Transform& clouds = m_cloudParent->transform();
        const engine::Vec3 at = clouds.position();
        // Only the height is reset, so the scroll distance of this flight isn't carried into the
        // next.
        clouds.SetPosition({at.x, 0, at.z});
    }
    for (const engine::Ref<engine::SceneObject>& cloud : m_currentClouds)
        if (cloud) engine::Destroy(*cloud);
    m_currentClouds.clear();
    if (m_animator) m_animator->SetBool("Playing", false);
    SetScroll(0);
    if (m_particles) m_particles->Stop();
}

void FlyingMinigame::SetScroll(float speed) {
    if (m_bgscrolling) m_bgscrolling->scrollSpeedY = speed;
}

void FlyingMinigame_Overlap::Describe(engine::Type<FlyingMinigame_Overlap>& type) {
    type.Field("mg", &FlyingMinigame_Overlap::mg);
}

// An object with both marks counts as a cloud, as that is tested first. One with neither still
// gets the animation trigger and loses its collider.
void FlyingMinigame_Overlap::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::SceneObject& met = other.object();
    if (const engine::Ref<engine::Animator> animator = met.GetComponent<engine::Animator>())
        animator->SetTrigger("Collision");
    if (mg) {
        if (met.GetComponent<FlyingMinigame_Obstacle>())
            mg->HitCloud();
        else if (met.GetComponent<FlyingMinigame_Collectable>())
            mg->GetCollectable();
    }
    // With its collider off, the object can't trigger again, which keeps one cloud from costing
    // two lives.
    other.SetEnabled(false);
}

}  // namespace Selfie
