#include "games/herorunner/level/GameplayManager.h"

#include "frameworks/vyk/save/SaveGame.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "platform/core/Time.h"

namespace Kestro {
namespace {

const GameData::Level* LoadedLevel() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
}

}  // namespace

void GameplayManager::Describe(engine::Type<GameplayManager>& type) {
    type.Field("introCutscene", &GameplayManager::introCutscene)
        .Field("inGameCutscene", &GameplayManager::inGameCutscene)
        .Field("OnGameStarted", &GameplayManager::OnGameStarted)
        .Field("OnGameEnded", &GameplayManager::OnGameEnded)
        .Method("EndIntro", &GameplayManager::EndIntro)
        .Method("StartGame", &GameplayManager::StartGame)
        .Method("EndGame", &GameplayManager::EndGame);
}

float GameplayManager::GameTime() const {
    if (!IsStarted) return 0;
    return (hasEnded ? endTime : engine::Time::Now()) - startTime;
}

void GameplayManager::OnStart() {
    if (VYK::WindowManager::Exists()) WindowEnum::IntroWindow.Open(0);
}

void GameplayManager::OnUpdate() {
    if (WindowEnum::LoadingWindow.IsOpen()) return;
    if (!isIntroStarted && introCutscene) {
        introCutscene->Play();
        isIntroStarted = true;
        AudioUtils::OnIntroCutsceneStarted();
    }
    // A level without a boss starts once its intro cutscene, if it has one, is over.
    if (!isIntroGameDone && (!introCutscene || introCutscene->IsCompleted())) {
        isIntroGameDone = true;
        const GameData::Level* level = LoadedLevel();
        if (level && level->levelOrderIndex < 0) {
            EndIntro();
        } else {
            StartGame();
        }
    }
    const GameData::Level* level = LoadedLevel();
    const float duration = level && level->data ? level->data->levelDuration : -1;
    if (IsStarted && IsPlaying && duration > 0 && engine::Time::Now() >= startTime + duration) EndGame(true);
}

void GameplayManager::StartGame() {
    if (IsStarted) return;
    startTime = engine::Time::Now();
    IsPlaying = IsStarted = true;
    OnGameStarted.Raise();
    AudioUtils::OnStartLevel();
}

void GameplayManager::EndGame(bool win) {
    // Dying once ends the level once: a later death or a reached end line changes nothing.
    if (std::exchange(hasEnded, true)) return;
    endTime = engine::Time::Now();
    hasWon = win;
    IsPlaying = false;
    OnGameEnded.Raise(win);
    AudioUtils::OnEndLevel(win);
}

void GameplayManager::Stop() { IsPlaying = false; }

void GameplayManager::PauseGame(bool pause) {
    inPause = pause;
    engine::Time::SetScale(pause ? 0.0f : 1.0f);
}

void GameplayManager::EndIntro() {
    WindowEnum::IntroWindow.Close(0);
    if (!ApplicationManager::Exists()) return;
    const engine::Ref<GameData> data = ApplicationManager::Instance()->GameData();
    if (!data) return;
    if (VYK::SaveGame::Get<ProgressionSave>().lastLevelUnlocked == 0) {
        data->LoadLevel(std::string(GameData::kTutorialId), false);
        return;
    }
    AudioUtils::StopAllVO();
    if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
    data->LoadSelector();
}

}  // namespace Kestro
