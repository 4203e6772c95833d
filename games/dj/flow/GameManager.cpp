#include "games/dj/flow/GameManager.h"

#include <fmt/format.h>

#include <chrono>

#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/dj/music/LoopManager.h"
#include "platform/core/Time.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

constexpr const char* kMenuScene = "Assets/Scenes/MainMenu.orvant";
constexpr const char* kLevelSelectScene = "Assets/Scenes/LevelSelect.orvant";
constexpr const char* kGalleryScene = "Assets/Scenes/Gallery.orvant";
constexpr int kMaxStars = 3;

/// The short date and time of a recording, as the invariant culture writes them: "12/20/2026" and "14:05".
std::pair<std::string, std::string> ShortDateAndTime(std::chrono::system_clock::time_point now) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(now - day)};
    return {fmt::format("{}/{}/{}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                        static_cast<int>(date.year())),
            fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count())};
}

/// Stars only ever grow in the save, and reach the file at once: the host may end the game on the results.
void StoreStars(const std::string& levelName, int stars) {
    if (!SaveGame::IsLoaded()) return;
    SaveGame::SaveData().SetHighScore(levelName, stars);
    SaveGame::Save();
}

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field("m_scorePerFailure", &GameManager::scorePerFailure)
        .Method("OnIntroClick", &GameManager::OnIntroClick)
        .Method("OnPause", &GameManager::OnPause)
        .Method("OnResume", &GameManager::OnResume)
        .Method("OnQuit", &GameManager::OnQuit)
        .Method("OnWinCheat", &GameManager::OnWinCheat)
        .Method("OnResultsExit", &GameManager::OnResultsExit);
}

void GameManager::Begin(LoopManager& loopManager, LevelData levelData, GameplayTypeEnum gameMode) {
    loops = loopManager;
    level = std::move(levelData);
    mode = gameMode;
    loopManager.neverRewinds = mode == GameplayTypeEnum::Story;
    loopManager.PauseLoops();  // held by the intro
    loopManager.Setup(level.m_song);
    const engine::Ref<GameManager> self = *this;
    loopManager.SetLoopHandlers({}, {}, [self](AudioLoopType, int index) {
        if (self && self->loops) self->recorder.RecordOneshotPlay(self->loops->SampleTime(), index);
    });
    levelSeconds = mode == GameplayTypeEnum::Story ? static_cast<float>(level.m_timeLimitSeconds) : 0;
    SetGameState(GameState::INTRO);
    if (mode == GameplayTypeEnum::Playback) return;
    auto [date, time] = ShortDateAndTime(engine::Time::Date());
    recorder.StartRecording(loopManager, level.m_name, std::move(date), std::move(time));
}

void GameManager::BeginPlayback(LoopManager& loopManager, LevelData levelData, SessionRecorder::SessionData session,
                                std::vector<SongData> songs) {
    const float recordedSeconds = session.m_endTimeSeconds;
    recorder.StartPlayback(std::move(session), std::move(songs));
    Begin(loopManager, std::move(levelData), GameplayTypeEnum::Playback);
    levelSeconds = timeRemaining = recordedSeconds;
}

void GameManager::SetGameState(GameState next) {
    if (std::exchange(state, next) == next) return;
    switch (next) {
        case GameState::INTRO:
            timeRemaining = levelSeconds;
            engine::Time::SetScale(0);
            break;
        case GameState::GAMEPLAY:
            if (loops) loops->ResumeLoops();
            engine::Time::SetScale(1);
            break;
        case GameState::RESULTS: EnterResults(); break;
        case GameState::NONE: break;
    }
}

void GameManager::EnterResults() {
    stars = level.StarsFor(score);
    StoreStars(level.m_name, stars);
    if (loops) loops->Stop();
}

void GameManager::OnPause() {
    if (loops) loops->PauseLoops();
    engine::Time::SetScale(0);
}

void GameManager::OnResume() {
    if (loops) loops->ResumeLoops();
    engine::Time::SetScale(1);
}

void GameManager::OnQuit() {
    // The pause menu stopped the time scale; neither the results nor the next scene may inherit that.
    engine::Time::SetScale(1);
    if (mode == GameplayTypeEnum::Freestyle) {
        if (loops) loops->ResumeLoops();
        SetGameState(GameState::RESULTS);
        return;
    }
    ReturnToMenu();
}

void GameManager::OnWinCheat() {
    StoreStars(level.m_name, kMaxStars);
    OnQuit();
}

void GameManager::SelectSong(const SongData& song) {
    if (loops && ChooseSong(*loops, recorder, song)) TunzelAnalytics::SelectSong(song.analyticsName);
}

void GameManager::OnRequestSuccess(int points) {
    score += points;
    scoreDisplay += points;
}

void GameManager::OnRequestFailure() {
    score -= scorePerFailure;
    scoreDisplay -= scorePerFailure;
    if (score < 0) score = scoreDisplay = 0;
}

void GameManager::ReturnToMenu() {
    const char* scene = mode == GameplayTypeEnum::Playback ? kGalleryScene
                        : mode == GameplayTypeEnum::Story  ? kLevelSelectScene
                                                           : kMenuScene;
    if (leave) leave(scene);
}

void GameManager::OnUpdate() {
    if (!loops) return;
    if (mode == GameplayTypeEnum::Playback) recorder.UpdatePlayback(*loops);
    if (state == GameState::GAMEPLAY) {
        const float frame = engine::Time::Delta();
        if (mode == GameplayTypeEnum::Story || mode == GameplayTypeEnum::Playback) {
            timeRemaining -= frame;
            if (timeRemaining <= 0) {
                timeRemaining = 0;
                SetGameState(GameState::RESULTS);
            }
        } else if (mode == GameplayTypeEnum::Endless) {
            timeRemaining += frame;
        }
    }
    if (mode != GameplayTypeEnum::Playback) recorder.UpdateRecording(*loops);
}

}  // namespace Dj
