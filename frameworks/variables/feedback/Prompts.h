#pragma once

#include <cstdint>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace engine {
class BoxCollider2D;
class ParticleSystem;
class Timeline;
class TimelinePlayer;
class VideoPlayer;
}  // namespace engine

namespace Variables {

/// Plays short prompts, one after another from a list and round again, each after `m_duration` seconds of game time
/// without an interruption. An interruption during a prompt cuts it off at its end state and moves on to the next.
///
/// In the selfie copy (`mutesByProfile`) the prompts play without their sound for a grown-ups' profile, and with it
/// for a junior one; every sound track of the prompts is heard again once the component is disabled. With
/// `resetOnTouch`, any finger on the screen interrupts.
class HandleInactivityPrompt final : public engine::Component {
public:
    enum class IAPState : std::int32_t { WAITING_TO_PLAY_PROMPT = 0, PLAYING_PROMPT = 1 };
    static void Describe(engine::Type<HandleInactivityPrompt>& type);

    void InterruptPrompt();

    IAPState State() const { return m_currentState; }
    int NextPrompt() const { return m_currentIndex; }

    bool resetOnTouch = false;
    bool mutesByProfile = false;  ///< The selfie copy's way, above.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void MuteSounds(bool muted);
    void AdvanceIndex();

    float m_duration = 0;  ///< In seconds.
    std::vector<engine::Ref<engine::Timeline>> m_timelineAssets;
    engine::Ref<engine::TimelinePlayer> m_director;
    IAPState m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    float m_elapsedTime = 0;
    std::int32_t m_currentIndex = 0;
};

/// Plays one prompt of a list, picked at random, as it is made.
class PlayRandomPromptOnAwake final : public engine::Component {
public:
    static void Describe(engine::Type<PlayRandomPromptOnAwake>& type);

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Timeline>> m_prompts;
    engine::Ref<engine::TimelinePlayer> m_director;
};

/// Steps through pop-up characters, one a tap: none, the first, the second, ... the last, none again. Each is made
/// once, as a child, the first time it is shown, and then only hidden and shown; each tap puts the popup back where
/// and as large as it was made.
///
/// The selfie copy (`reportsAndWaits`) also reports each tap, and asks for the character tutorials, also before the
/// characters are given and while one's video is still being prepared, when a tap changes nothing else. Its box
/// collider takes taps only while a character shows, and a character with a video is drawn once the video is ready.
class ChangeActiveCharacterPopup final : public engine::Component {
public:
    /// One slot of the cycle; slot 0 is the empty one, and counts as made.
    struct CharacterPopup {
        static void Describe(engine::Type<CharacterPopup>& type);
        CharacterPopup() = default;
        explicit CharacterPopup(bool firstObject) : spawnedInScene(firstObject) {}

        engine::Ref<engine::SceneObject> characterPrefab;  ///< The character made from its template, or none.
        bool spawnedInScene = false;
    };

    static void Describe(engine::Type<ChangeActiveCharacterPopup>& type);

    void loadFromBundle(const std::vector<engine::Ref<engine::SceneObject>>& templates);
    void loadNextCharacter();
    /// The character shown; none while the popup is empty.
    engine::Ref<engine::SceneObject> GetCurrentActiveCharacter() const;
    void SendChangePoseAnalytic();

    bool reportsAndWaits = false;  ///< The selfie copy's way, above.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SendModeAnalytic(const std::string& subMode);
    void Show(std::size_t slot);

    std::vector<engine::Ref<engine::SceneObject>> m_characterPrefabs;
    std::int32_t m_currentCharacterIndex = 0;
    std::vector<CharacterPopup> m_characterPopupsInScene;
    bool m_isInitialized = false;
    engine::Vec3 m_startPosition;
    engine::Vec3 m_startScale{1, 1, 1};
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    engine::Ref<engine::VideoPlayer> m_preparingCharacterVideo;
    engine::Ref<engine::Asset> m_brandToAnalyticKeywoardScriptableObject;  ///< The brands' analytics keywords.
    /// The character scene's tutorial controller: asked to "PlayTappedCharacterPoseSelfieTutorials" at each tap.
    engine::Ref<engine::Component> m_tutorialController;
};

/// Starts a stopped particle system, with its children, when any axis of a vector goes past a threshold either way:
/// as it is enabled, and at every write of the vector.
class PlayParticlesOnThresholdReached final : public engine::Component {
public:
    static void Describe(engine::Type<PlayParticlesOnThresholdReached>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged();

    engine::Ref<engine::ParticleSystem> m_target;
    Vector3Field m_deltaRotation;
    FloatReference m_rotationThreshold;
};

}  // namespace Variables
