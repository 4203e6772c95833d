/*
 * Runs a timed round in which an open mouth gains or loses points by the moon's phase. Init resets
 * the clock and score and finds the moon in the UI; Activate then starts the moon's timer. From
 * there updateFromFaceData drives everything: it passes the mouth to Howling, takes the frame's
 * time off the clock, refreshes the panel and turns the moon when its phase has lasted long
 * enough. Since it subtracts the frame's delta, it counts on one call a frame.
 */
#include "games/selfie/microgames/ScreechingMicrogame.h"

#include <cmath>

#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr float kCrescentChance = 0.2f;  ///< Of a hidden moon's turns.
}

namespace Howl {

// Full and crescent both lead to hidden, so two lit phases never follow each other. From hidden, a
// draw of 0.15 gives a crescent and 0.6 a full moon.
MoonStates NextMoonState(MoonStates phase, float draw) {
    if (phase != MoonStates::Hidden) return MoonStates::Hidden;
    return draw <= kCrescentChance ? MoonStates::Crecent : MoonStates::Full;
}

// A plain cast would cut toward zero and turn 2.7 into 2; this gives 3.
int Rounded(float score) { return static_cast<int>(std::nearbyint(score)); }

}  // namespace Howl

void ScreechingMicrogame::Describe(engine::Type<ScreechingMicrogame>& type) {
    type.Base<FaceController>()
        .Field("maxTime", &ScreechingMicrogame::maxTime)
        .Field("m_logo", &ScreechingMicrogame::m_logo)
        .Field("m_titleText", &ScreechingMicrogame::m_titleText)
        .Field("m_subText", &ScreechingMicrogame::m_subText)
        .Field("m_scoreDisplayTime", &ScreechingMicrogame::m_scoreDisplayTime)
        .Field("m_audioSource", &ScreechingMicrogame::m_audioSource)
        .Field("m_howlSFX", &ScreechingMicrogame::m_howlSFX)
        .Field("m_fx", &ScreechingMicrogame::m_fx)
        .Field("m_eyefx", &ScreechingMicrogame::m_eyefx)
        .Field("m_moonHowlTime", &ScreechingMicrogame::m_moonHowlTime)
        .Field("m_moonWaitTime", &ScreechingMicrogame::m_moonWaitTime)
        .Field("m_scoreMultiplier", &ScreechingMicrogame::m_scoreMultiplier)
        .Field("m_scoreSubtractionMultiplier", &ScreechingMicrogame::m_scoreSubtractionMultiplier)
        .Field("m_hasTutorial", &ScreechingMicrogame::m_hasTutorial)
        .Field("m_minigameUI", &ScreechingMicrogame::m_minigameUI);
}

void ScreechingMicrogame::Init() {
    time = maxTime;
    score = 0;
    if (!m_minigameUIInstance) return;
    m_bar = m_minigameUIInstance->GetTimer();
    m_scorePanel = m_minigameUIInstance->GetScorePanel();
    const engine::Ref<UIGameobjectRefs> refs = m_minigameUIInstance->object().GetComponent<UIGameobjectRefs>();
    // The moon has to be the first entry of the UI's object list; an empty list leaves it null,
    // and later uses check for that.
    m_moon = refs && !refs->gameObjects.empty() ? refs->gameObjects.front() : nullptr;
    m_moonAnimator = m_moon ? m_moon->GetComponent<engine::Animator>() : nullptr;
}

void ScreechingMicrogame::Activate() {
    if (m_moon) m_moon->SetActive(true);
    // Restarts the phase's clock, so time spent before the round doesn't count and the moon
    // doesn't turn on the first frame.
    lastMoonTransition = engine::Time::Now();
}

void ScreechingMicrogame::updateFromFaceData(const FaceData& face) {
    const bool open = face.isMouthOpen();
    if (!m_active) {
        // Practice while the tutorial and the countdown run.
        SetEyes(true);
        if (!open) return StopHowling();
        if (m_fx && !m_fx->IsPlaying()) m_fx->Play();
        return;
    }
    // Tested before the subtraction, so the frame that uses up the clock still scores and the next
    // one ends the round. With maxTime 0 the round ends here, before the division below.
    if (time <= 0) {
        m_active = false;
        ShowScore();
    } else {
        Howling(open);
        time -= engine::Time::Delta();
        if (m_scorePanel) m_scorePanel->SetScore(Howl::Rounded(score));
        if (m_bar) m_bar->value = time / maxTime;
    }
    const float lasts = m_currentMoonState == MoonStates::Full ? m_moonHowlTime : m_moonWaitTime;
    if (engine::Time::Now() - lastMoonTransition > lasts) UpdateMoonState();
}

void ScreechingMicrogame::Howling(bool open) {
    if (!open) {
        SetEyes(false);
        return StopHowling();
    }
    const float delta = engine::Time::Delta();
    const bool full = m_currentMoonState == MoonStates::Full;
    score += full ? delta * m_scoreMultiplier : -delta * m_scoreSubtractionMultiplier;
    SetEyes(full);
    // The score has already changed above; this only keeps a howl in progress from restarting each
    // frame. When its clip ends, the next frame picks another.
    if (m_audioSource && m_audioSource->IsPlaying()) return;
    if (m_fx) m_fx->Play();
    PlayHowlSFX();
}

void ScreechingMicrogame::StopHowling() {
    if (m_audioSource) m_audioSource->Stop();
    if (m_fx) m_fx->Stop();
}

void ScreechingMicrogame::SetEyes(bool on) {
    if (m_eyefx) m_eyefx->SetBool("On", on);
}

void ScreechingMicrogame::PlayHowlSFX() {
    if (!m_audioSource || m_howlSFX.empty()) return;
    m_audioSource->SetClip(m_howlSFX.at(engine::Random::Range(0, static_cast<int>(m_howlSFX.size()))));
    m_audioSource->Play();
}

void ScreechingMicrogame::UpdateMoonState() {
    lastMoonTransition = engine::Time::Now();
    // Only a hidden moon uses the draw, so other phases take no random number.
    const float draw = m_currentMoonState == MoonStates::Hidden ? engine::Random::Unit() : 0;
    m_currentMoonState = Howl::NextMoonState(m_currentMoonState, draw);
    if (m_moonAnimator) m_moonAnimator->SetInteger("Phase", static_cast<int>(m_currentMoonState));
}

void ScreechingMicrogame::ShowScore() {
    StopHowling();
    SetEyes(false);
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (!m_minigameUIInstance) return;
    if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
        panel->ShowScore(Howl::Rounded(score));
}

}  // namespace Selfie
