#pragma once

#include <vector>

#include "frameworks/vyk/audio/AudioValue.h"
#include "frameworks/vyk/core/Singleton.h"
#include "platform/core/Event.h"

namespace Kestro {

class GameCutscene;

/// The referee of a level scene: it holds play behind the intro window while the intro runs, starts play, times a
/// level that has a duration, and ends it once, whether the hero reached the end, the time ran out or the hero died;
/// a later end changes nothing. At the end of the intro level it sends the game on to the tutorial or the map.
class GameplayManager final : public VYK::Singleton<GameplayManager> {
public:
    static void Describe(engine::Type<GameplayManager>& type);

    bool IsPlaying = false;
    bool IsStarted = false;
    bool HasWon() const { return hasWon; }
    bool InPause() const { return inPause; }
    bool InTutorial() const { return inTutorial; }
    bool HasEnded() const { return hasEnded; }
    /// Seconds of play: 0 before the start, fixed once the level ended.
    float GameTime() const;

    void StartGame();
    /// Leaves the intro level: the tutorial on a fresh progression, else the map.
    void EndIntro();
    /// Ends the level once; later calls do nothing.
    void EndGame(bool win);
    void OnKestroDeath() { EndGame(false); }
    /// Stops play without telling anyone.
    void Stop();
    void PauseGame(bool pause);
    void ToggleTutorial(bool active) { inTutorial = active; }
    /// Has no effect.
    void CheckInGameCutscene() {}
    engine::Ref<GameCutscene> IntroCutscene() const { return introCutscene; }
    engine::Ref<GameCutscene> InGameCutscene() const { return inGameCutscene; }

    engine::Ref<GameCutscene> introCutscene;   ///< May be absent.
    engine::Ref<GameCutscene> inGameCutscene;  ///< May be absent.
    engine::Event<> OnGameStarted;
    engine::Event<bool> OnGameEnded;  ///< Whether the level was won.
    bool inTutorial = false;
    bool inPause = false;
    bool IsInGameCutscene = false;
    std::vector<const VYK::AudioValue*> tutorialVOPlayed;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool isIntroStarted = false;
    bool isIntroGameDone = false;
    bool hasWon = false;
    bool hasEnded = false;
    float startTime = 0;
    float endTime = 0;
};

}  // namespace Kestro
