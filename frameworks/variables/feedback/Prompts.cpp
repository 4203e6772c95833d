/*
 * Drives the prompts and feedback of a scene: timelines that play after a spell of inactivity or
 * at creation, characters shown one after another, and particles started by a rotation. The
 * inactivity prompt is a machine of two states that OnUpdate advances and InterruptPrompt can send
 * back to waiting. The character popup needs loadFromBundle before loadNextCharacter can show
 * anything, and its own OnUpdate only waits for a video. What the app provides comes through
 * TheAppHooks, where a hook may be empty.
 */
#include "frameworks/variables/feedback/Prompts.h"

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"

namespace Variables {
namespace {

constexpr const char* kCharacterSelection = "CharacterSelection";
constexpr const char* kCharacterPose = "CharacterPose";

bool ProfileIsChannel() {
    // A launch starts in the channel group until the app reads the host's profile.
    const auto channel = TheAppHooks().channelProfile;
    return !channel || channel();
}

}  // namespace

void HandleInactivityPrompt::Describe(engine::Type<HandleInactivityPrompt>& type) {
    using H = HandleInactivityPrompt;
    type.Field("m_duration", &H::m_duration)
        .Field("m_timelineAssets", &H::m_timelineAssets)
        .Field("resetOnTouch", &H::resetOnTouch)
        .Field("mutesByProfile", &H::mutesByProfile)
        .Method("InterruptPrompt", &H::InterruptPrompt);
}

// The player must be on this same object: OnUpdate and InterruptPrompt use m_director without a
// check.
void HandleInactivityPrompt::OnCreate() { m_director = GetComponent<engine::TimelinePlayer>(); }

// Every enabling starts over with the full wait and the first prompt.
void HandleInactivityPrompt::OnEnable() {
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    m_elapsedTime = 0;
    m_currentIndex = 0;
    // The profile is read here only, so a change of profile reaches the prompts at the next
    // enabling.
    if (mutesByProfile) MuteSounds(ProfileIsChannel());
}

void HandleInactivityPrompt::OnDisable() {
    // The prompts are shared assets: leave them as they were found.
    if (mutesByProfile) MuteSounds(false);
}

// The flag is set on the timeline assets themselves, so it holds for every player that uses them.
// Tracks of other kinds are left as they are.
void HandleInactivityPrompt::MuteSounds(bool muted) {
    for (const engine::Ref<engine::Timeline>& prompt : m_timelineAssets) {
        if (!prompt) continue;
        for (engine::Timeline::Track& track : prompt->tracks) {
            if (track.kind == engine::Timeline::TrackKind::Audio) track.muted = muted;
        }
    }
}

void HandleInactivityPrompt::OnUpdate() {
    // Comes before the state is looked at, so a finger that stays down holds the wait at its start
    // in every frame.
    if (resetOnTouch && engine::Input::TouchCount() > 0) InterruptPrompt();
    if (m_currentState == IAPState::WAITING_TO_PLAY_PROMPT) {
        // The time is tested before this frame's share is added. With m_duration 1 and frames of
        // 0.5, the first two updates bring the sum to 1 and the third starts the prompt.
        if (m_elapsedTime >= m_duration) {
            m_currentState = IAPState::PLAYING_PROMPT;
            // With an empty list the state changes all the same. Once the player is found idle,
            // the next update goes back to waiting, so nothing plays and nothing fails.
            if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_timelineAssets.size())) {
                m_director->SetTimeline(m_timelineAssets[static_cast<std::size_t>(m_currentIndex)]);
                // An interruption leaves the player at the end of a timeline, so the time has to
                // be put back before playing.
                m_director->SetTime(0);
                m_director->Play();
            }
        }
        m_elapsedTime += engine::Time::Delta();
    } else if (!m_director->IsPlaying()) {
        m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
        m_elapsedTime = 0;
        AdvanceIndex();
    }
}

// While waiting, this only restarts the wait. During a prompt it also moves on to the next one, so
// the prompt that was cut off does not return until the list comes round.
void HandleInactivityPrompt::InterruptPrompt() {
    m_elapsedTime = 0;
    if (m_currentState != IAPState::PLAYING_PROMPT) return;
    m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    AdvanceIndex();
    // Cut off, but left as the prompt would have left the scene at its end.
    m_director->Stop();
    m_director->SetTime(m_director->duration());
    m_director->Evaluate();
}

// Runs in a circle: with 3 prompts the index goes 0, 1, 2, 0. An empty list keeps it at 0.
void HandleInactivityPrompt::AdvanceIndex() {
    ++m_currentIndex;
    if (m_currentIndex >= static_cast<int>(m_timelineAssets.size())) m_currentIndex = 0;
}

void PlayRandomPromptOnAwake::Describe(engine::Type<PlayRandomPromptOnAwake>& type) {
    type.Field("m_prompts", &PlayRandomPromptOnAwake::m_prompts)
        .Field("m_director", &PlayRandomPromptOnAwake::m_director);
}

void PlayRandomPromptOnAwake::OnCreate() {
    if (m_prompts.empty()) return;
    m_director->SetTimeline(
        m_prompts.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_prompts.size())))));
    m_director->Play();
}

void ChangeActiveCharacterPopup::CharacterPopup::Describe(engine::Type<CharacterPopup>& type) {
    type.Field("characterPrefab", &CharacterPopup::characterPrefab)
        .Field("spawnedInScene", &CharacterPopup::spawnedInScene);
}

void ChangeActiveCharacterPopup::Describe(engine::Type<ChangeActiveCharacterPopup>& type) {
    using C = ChangeActiveCharacterPopup;
    type.Field("m_brandToAnalyticKeywoardScriptableObject", &C::m_brandToAnalyticKeywoardScriptableObject)
        .Field("m_tutorialController", &C::m_tutorialController)
        .Field("reportsAndWaits", &C::reportsAndWaits)
        .Method("loadNextCharacter", &C::loadNextCharacter)
        .Method("SendChangePoseAnalytic", &C::SendChangePoseAnalytic);
}

// Keeps the starting position and scale for loadNextCharacter to restore. In the reporting copy
// the collider starts disabled, because no character is shown yet.
void ChangeActiveCharacterPopup::OnCreate() {
    m_isInitialized = false;
    m_startPosition = transform().position();
    m_startScale = transform().localScale();
    if (!reportsAndWaits) return;
    m_boxCollider = GetComponent<engine::BoxCollider2D>();
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
    if (!m_brandToAnalyticKeywoardScriptableObject) {
        engine::Log::Error("Error in " + engine::Strings::Excerpt(object().name()) +
                           ", Missing BrandToAnalyticKeyword table");
    }
}

// Must run before loadNextCharacter has any effect on the scene. Slot 0 stands for no character
// and counts as spawned; template i belongs to slot i + 1. Two templates give 3 slots, and
// repeated calls show slot 1, slot 2, then nothing.
void ChangeActiveCharacterPopup::loadFromBundle(const std::vector<engine::Ref<engine::SceneObject>>& templates) {
    m_isInitialized = true;
    m_characterPrefabs = templates;
    m_currentCharacterIndex = 0;
    // The characters made for an earlier list stay in the scene as they are.
    m_characterPopupsInScene.assign(1, CharacterPopup(true));
    m_characterPopupsInScene.resize(templates.size() + 1, CharacterPopup(false));
}

void ChangeActiveCharacterPopup::loadNextCharacter() {
    if (reportsAndWaits) {
        SendModeAnalytic(kCharacterSelection);
        if (m_tutorialController) {
            m_tutorialController->object().Send("PlayTappedCharacterPoseSelfieTutorials", {},
                                                engine::Receiver::Optional);
        }
    }
    // The analytics and the tutorial message above have already gone out when the call stops here.
    // While a video is being prepared the shown character stays, as OnUpdate still has to uncover
    // its screen.
    if (!m_isInitialized || (reportsAndWaits && m_preparingCharacterVideo)) return;
    if (m_currentCharacterIndex != 0) {
        if (const auto& shown =
                m_characterPopupsInScene.at(static_cast<std::size_t>(m_currentCharacterIndex)).characterPrefab) {
            shown->SetActive(false);
        }
    }
    ++m_currentCharacterIndex;
    if (m_currentCharacterIndex < static_cast<int>(m_characterPopupsInScene.size())) {
        if (m_boxCollider && !m_boxCollider->enabled()) m_boxCollider->SetEnabled(true);
        Show(static_cast<std::size_t>(m_currentCharacterIndex));
    } else {
        // Past the last character comes the empty slot, not the first character. The collider goes
        // off with it and comes back on with the next character.
        m_currentCharacterIndex = 0;
        if (m_boxCollider) m_boxCollider->SetEnabled(false);
    }
    transform().SetPosition(m_startPosition);
    if (reportsAndWaits) transform().SetLocalScale(m_startScale);
}

// A character is cloned when its slot is first shown and afterwards only switched on and off, so
// it keeps its state between rounds.
void ChangeActiveCharacterPopup::Show(std::size_t slot) {
    CharacterPopup& popup = m_characterPopupsInScene.at(slot);
    if (!popup.spawnedInScene) {
        const engine::Ref<engine::SceneObject>& made = m_characterPrefabs.at(slot - 1);
        if (made) popup.characterPrefab = engine::Clone(*made, transform());
        // Set even when the template was empty, so such a slot is not tried again and shows
        // nothing on its turn.
        popup.spawnedInScene = true;
    }
    if (!popup.characterPrefab) return;
    popup.characterPrefab->SetActive(true);
    if (!reportsAndWaits) return;
    const auto video = popup.characterPrefab->GetComponentInChildren<engine::VideoPlayer>();
    if (!video) return;
    // Nothing is drawn until the video has its first picture.
    m_preparingCharacterVideo = video;
    if (const auto screen = video->GetComponent<engine::MeshRenderer>()) screen->SetEnabled(false);
}

// Polls until the video is prepared, then shows its screen. Clearing the reference is also what
// lets loadNextCharacter advance again.
void ChangeActiveCharacterPopup::OnUpdate() {
    if (!m_preparingCharacterVideo || !m_preparingCharacterVideo->IsPrepared()) return;
    if (const auto screen = m_preparingCharacterVideo->GetComponent<engine::MeshRenderer>()) screen->SetEnabled(true);
    m_preparingCharacterVideo = nullptr;
}

// Gives null for the empty slot, and also for a slot whose template was empty.
engine::Ref<engine::SceneObject> ChangeActiveCharacterPopup::GetCurrentActiveCharacter() const {
    if (m_currentCharacterIndex == 0) return nullptr;
    return m_characterPopupsInScene.at(static_cast<std::size_t>(m_currentCharacterIndex)).characterPrefab;
}

void ChangeActiveCharacterPopup::SendChangePoseAnalytic() { SendModeAnalytic(kCharacterPose); }

void ChangeActiveCharacterPopup::SendModeAnalytic(const std::string& subMode) {
    if (const auto send = TheAppHooks().sendModeAnalytic)
        send(m_brandToAnalyticKeywoardScriptableObject.Get(), subMode);
}

void PlayParticlesOnThresholdReached::Describe(engine::Type<PlayParticlesOnThresholdReached>& type) {
    type.Field("m_target", &PlayParticlesOnThresholdReached::m_target)
        .Field("m_deltaRotation", &PlayParticlesOnThresholdReached::m_deltaRotation)
        .Field("m_rotationThreshold", &PlayParticlesOnThresholdReached::m_rotationThreshold);
}

// Tests at once, so a rotation already past the threshold starts the particles without waiting for
// a write. The rotation variable and m_target must both be set, as the test uses them unchecked.
void PlayParticlesOnThresholdReached::OnEnable() {
    OnValueChanged();
    Listen(m_deltaRotation, *this, &PlayParticlesOnThresholdReached::OnValueChanged);
}

void PlayParticlesOnThresholdReached::OnDisable() {
    StopListening(m_deltaRotation, *this, &PlayParticlesOnThresholdReached::OnValueChanged);
}

void PlayParticlesOnThresholdReached::OnValueChanged() {
    const float threshold = m_rotationThreshold.Value();
    const engine::Vec3 turn = m_deltaRotation.Variable()->Value();
    // Each axis is compared by itself, in either direction. With threshold 10, a turn of (8, 8, 0)
    // is not past it, but (0, -12, 0) is; exactly 10 is not.
    const bool past = std::abs(turn.x) > threshold || std::abs(turn.y) > threshold || std::abs(turn.z) > threshold;
    // Particles that are still playing are not restarted, so a stream of writes past the threshold
    // does not cut the effect short.
    if (past && !m_target->IsPlaying()) m_target->Play();
}

}  // namespace Variables
