#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Timeline;
class TimelinePlayer;
}  // namespace engine

namespace Selfie {

/// The app's screens, by which the save counts the tutorials watched.
enum class GameScenes : std::int32_t {
    SPLASH,
    TITLE,
    HUB,
    ACCESSORY_CRAFTING,
    SCRAPBOOK,
    CHEATS,
    AUDIO_MIXER,
    VIDEO_SCRAPBOOK,
    GALLERY
};
/// The member's name, which is the first half of a tutorial count's key.
std::string GameScenesName(GameScenes scene);

/// What the tutorial triggers share: the screen and mode whose count they read, and their two steps.
struct TutorialTrigger {
    /// The mode of the screen, the second half of the count's key.
    enum class currentState : std::int32_t { SELFIE, FILTER, MINIGAME, PHOTO_DECORATION };
    enum class IAPState : std::int32_t { WAITING_TO_PLAY_PROMPT, PLAYING_PROMPT };
    static constexpr float TIME_BETWEEN_TUTORIALS = 1.5f;

    /// How often the tutorial of that screen and mode was watched.
    static int TimesWatched(GameScenes scene, currentState mode);
    static void SetTimesWatched(GameScenes scene, currentState mode, int count);
    /// Every audio track of the timeline plays again.
    static void Unmute(engine::Timeline& timeline);
};

/// Plays its timelines one after another the first time its screen and mode are entered: the first at once, each
/// later one 1.5 s after the last ended. Only the last trigger of a screen records it as watched.
class CheckTutorialPlayed final : public engine::Component, public TutorialTrigger {
public:
    static void Describe(engine::Type<CheckTutorialPlayed>& type);
    void StopPlayback();
    bool isDone() const { return m_isDone; }
    bool canPlay() const { return m_canPlay; }

    GameScenes m_tutorialGlobal = GameScenes::SPLASH;
    engine::Ref<engine::TimelinePlayer> m_director;
    bool m_lastInScene = false;
    std::vector<engine::Ref<engine::Timeline>> m_timelineAssets;
    currentState m_accesoryCraftingState = currentState::SELFIE;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    engine::Routine StartAfterAWhile();

    bool m_canPlay = false;
    bool m_isDone = false;
    IAPState m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
    int m_currentIndex = 0;
    bool m_waitForPlayStart = false;
    engine::RoutineHandle m_delayCorutine;
};

/// Plays its timeline over and over, 2 s apart, the first time its screen and mode are entered, until the screen
/// calls it off.
class LoopTutorialUntilCondition final : public engine::Component, public TutorialTrigger {
public:
    static void Describe(engine::Type<LoopTutorialUntilCondition>& type);
    void StopPlayback();
    bool isDone() const { return m_isDone; }

    GameScenes m_tutorialGlobal = GameScenes::SPLASH;
    engine::Ref<engine::TimelinePlayer> m_director;
    engine::Ref<engine::Timeline> m_timelineAsset;
    currentState m_accesoryCraftingState = currentState::SELFIE;

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Routine CoolDown();

    bool m_canPlay = false;
    bool m_isDone = false;
    IAPState m_currentState = IAPState::WAITING_TO_PLAY_PROMPT;
};

}  // namespace Selfie
