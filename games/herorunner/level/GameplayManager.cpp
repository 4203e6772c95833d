/*
 * Takes a level from its intro to its result. OnStart blocks the hero's input, and OnUpdate waits
 * for loading to finish, plays the intro and then either starts the game or leaves for another
 * level or the selector. Once play runs, OnUpdate also watches the level's time limit. StartGame
 * and EndGame each take effect once, guarded by IsStarted and hasEnded.
 */
#include "games/herorunner/level/GameplayManager.h"

#include "frameworks/vyk/save/SaveGame.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"

namespace Kestro {
namespace {

/// Levels whose start the hero greets with its sound.
constexpr int kStartSoundLevels[] = {5, 7};

const GameData::Level* LoadedLevel() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
}

engine::Ref<Player::Kestro> Hero() { return LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr; }

engine::Ref<Zaptor> Boss() { return LevelManager::Exists() ? LevelManager::Instance()->Zaptor : nullptr; }

}  // namespace

void GameplayManager::Describe(engine::Type<GameplayManager>& type) {
    type.Field("introCutscene", &GameplayManager::introCutscene)
        .Field("inGameCutscene", &GameplayManager::inGameCutscene)
        .Field("OnGameStarted", &GameplayManager::OnGameStarted)
        .Field("OnGameEnded", &GameplayManager::OnGameEnded)
        .Method("EndIntro", &GameplayManager::EndIntro)
        .Method("StartGame", &GameplayManager::StartGame)
        .Method("EndGame", &GameplayManager::EndGame)
        .Method("Stop", &GameplayManager::Stop)
        .Method("PauseGame", &GameplayManager::PauseGame)
        .Method("ToggleTutorial", &GameplayManager::ToggleTutorial)
        .Method("CheckInGameCutscene", &GameplayManager::CheckInGameCutscene);
}

float GameplayManager::GameTime() const {
    if (!IsStarted) return 0;
    // Stands still once the level has ended: started at 12 and ended at 72, it stays at 60.
    return (hasEnded ? endTime : engine::Time::Now()) - startTime;
}

void GameplayManager::OnStart() {
    if (const engine::Ref<Player::Kestro> hero = Hero()) {
        if (hero->HealthModule) hero->HealthModule->OnDeath.Add(this, &GameplayManager::OnKestroDeath);
        // Lifted again in StartGame, so the player cannot steer during the intro.
        if (hero->MovementModule) hero->MovementModule->BlockInput = true;
    }
    if (VYK::WindowManager::Exists()) WindowEnum::IntroWindow.Open(0);
}

void GameplayManager::OnUpdate() {
    // Holds everything back while loading is displayed, so the intro does not begin behind that
    // window.
    if (WindowEnum::LoadingWindow.IsOpen()) return;
    if (!isIntroStarted && introCutscene) {
        introCutscene->Play();
        isIntroStarted = true;
        AudioUtils::OnIntroCutsceneStarted();
    }
    const engine::Ref<Zaptor> boss = Boss();
    if (!isIntroGameDone) {
        // A level without a boss starts once its intro cutscene, if it has one, is over; a boss level once the boss
        // has made its entrance.
        if (!boss && (!introCutscene || introCutscene->IsCompleted())) {
            // Set before the call so that this choice is made once. EndIntro does not set
            // IsStarted, so without this flag it would run again on the next frame.
            isIntroGameDone = true;
            const GameData::Level* level = LoadedLevel();
            // A negative order index marks a level that is left after its intro and never played
            // here.
            if (level && level->levelOrderIndex < 0) {
                EndIntro();
            } else {
                StartGame();
            }
        } else if (boss && boss->IntroCutscene() && boss->IntroCutscene()->IsCompleted()) {
            isIntroGameDone = true;
            StartGame();
        }
    }
    const GameData::Level* level = LoadedLevel();
    // A missing level or missing data gives -1, and any duration of 0 or less means no time limit.
    // With a start at 10 and a duration of 90, the limit is reached at 100.
    const float duration = level && level->data ? level->data->levelDuration : -1;
    if (!IsStarted || !IsPlaying || duration <= 0 || engine::Time::Now() < startTime + duration) return;
    // The level and its data need no test here, since a positive duration can only have come from
    // them. A boss level is not won directly: its boss is made to die instead.
    if (level->data->isBossLevel && boss) {
        boss->ForceDeath();
    } else {
        EndGame(true);
    }
}

void GameplayManager::StartGame() {
    if (IsStarted) return;
    startTime = engine::Time::Now();
    const GameData::Level* level = LoadedLevel();
    // Without a loaded level the order is 0, which brings neither the start sound nor the voice
    // lines below.
    const int order = level ? level->levelOrderIndex : 0;
    const engine::Ref<Player::Kestro> hero = Hero();
    if ((order == kStartSoundLevels[0] || order == kStartSoundLevels[1]) && hero && hero->data) {
        if (const VYK::AudioValue* sound = hero->data->OnomatopeiaSfx()) AudioUtils::Play(*sound);
    }
    // The start time and both flags are set before the event, so listeners already find a running
    // game and a valid GameTime. The hero's input opens only after they have been called.
    IsPlaying = IsStarted = true;
    OnGameStarted.Raise();
    if (hero && hero->MovementModule) hero->MovementModule->BlockInput = false;
    AudioUtils::OnStartLevel();
    if (order > 0) {
        AudioUtils::PlayKestroGameplayRandomVO();
        AudioUtils::PlayZaptorGameplayRandomVO();
    }
}

void GameplayManager::EndGame(bool win) {
    // Dying once ends the level once: a later death or a reached end line changes nothing.
    if (std::exchange(hasEnded, true)) return;
    // The time and the result are stored before the event, so its listeners can read the final
    // values.
    endTime = engine::Time::Now();
    hasWon = win;
    IsPlaying = false;
    OnGameEnded.Raise(win);
    AudioUtils::OnEndLevel(win);
}

void GameplayManager::Stop() {
    if (const engine::Ref<Player::Kestro> hero = Hero()) hero->Stop();
    // Halts play and the time limit without giving a result: hasEnded stays as it was, so EndGame
    // can still follow.
    IsPlaying = false;
}

void GameplayManager::PauseGame(bool pause) {
    // Kept apart from the time scale because KestroMovement checks it to refuse swipes, forced
    // ones included, during a pause.
    inPause = pause;
    engine::Time::SetScale(pause ? 0.0f : 1.0f);
}

void GameplayManager::EndIntro() {
    WindowEnum::IntroWindow.Close(0);
    if (!ApplicationManager::Exists()) return;
    const engine::Ref<GameData> data = ApplicationManager::Instance()->GameData();
    if (!data) return;
    // With no level unlocked yet the intro leads to the tutorial, otherwise to the selector.
    if (VYK::SaveGame::Get<ProgressionSave>().lastLevelUnlocked == 0) {
        data->LoadLevel(std::string(GameData::kTutorialId), false);
        return;
    }
    AudioUtils::StopAllVO();
    if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
    data->LoadSelector();
}

}  // namespace Kestro
