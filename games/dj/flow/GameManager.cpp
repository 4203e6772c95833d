/*
 * Runs one game from the menus' choice to its results. Static setters leave the choice in
 * `chosen`, outside the component; OnCreate settles the level, StartScene prepares the scene's
 * parts, and Begin or BeginPlayback sets up the loops and enters the intro. SetGameState then
 * moves on to gameplay and results, while OnUpdate drives the clock, the requests, the meters and
 * the recorder. Points count in `score` at once, but in `scoreDisplay` when their feedback has
 * landed. Stars are stored on entering the results, between two readings of what is unlocked.
 */
#include "games/dj/flow/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "container/Debug.h"
#include "frameworks/appshell/audio/UiAudio.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "games/dj/effects/EffectControl.h"
#include "games/dj/effects/EffectPanel.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/hud/GameplayHUD.h"
#include "games/dj/hud/HypeFeedback.h"
#include "games/dj/intro/Avatars.h"
#include "games/dj/menus/SongPanel.h"
#include "games/dj/music/AudioOut.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/panels/HowToPlay.h"
#include "games/dj/panels/Panels.h"
#include "games/dj/requests/AudienceRequestUI.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;

constexpr int kMaxStars = 3;
constexpr float kPlaybackHypeScale = 10;  ///< The mix's mean level is small: a replay's meters read ten times it.

/// What the menus hand the game scene.
struct ChosenGame {
    std::optional<LevelData> level;
    std::string levelName, cutsceneName;
    GameStageEnum stage = GameStageEnum::ZellasRoom;
    GameplayTypeEnum mode = GameplayTypeEnum::Story;
    std::optional<SessionRecorder::SessionData> session;
};
// Kept outside GameManager, so that a choice can be made before the component exists and is still
// there when the scene is loaded again for a replay.
engine::PerLaunch<ChosenGame> chosen;

/// The short date and time of a recording, as the invariant culture writes them: "12/20/2026" and "14:05".
std::pair<std::string, std::string> ShortDateAndTime(std::chrono::system_clock::time_point now) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(now - day)};
    // Month and day carry no leading zero, hours and minutes do: 5 March 2026 at five past nine
    // gives "3/5/2026" and "09:05".
    return {fmt::format("{}/{}/{}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                        static_cast<int>(date.year())),
            fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count())};
}

/// Stars only ever grow in the save, and reach the file at once: the host may end the game on the results.
void StoreStars(const std::string& levelName, int stars) {
    // Without a loaded save the stars are dropped, and the game goes on.
    if (!SaveGame::IsLoaded()) return;
    SaveGame::SaveData().SetHighScore(levelName, stars);
    SaveGame::Save();
}

// Takes a missing panel in its stride, so callers need no test of their own.
template <class Panel>
void SetShown(const engine::Ref<Panel>& panel, bool shown) {
    if (panel) panel->object().SetActive(shown);
}

}  // namespace

void StageReferences::Describe(engine::Type<StageReferences>& type) {
    type.Field("m_avatarImage", &StageReferences::m_avatarImage)
        .Field("m_hypeFill1", &StageReferences::m_hypeFill1)
        .Field("m_hypeFill2", &StageReferences::m_hypeFill2)
        .Field("m_audienceAnimFront", &StageReferences::m_audienceAnimFront)
        .Field("m_audienceAnimBack", &StageReferences::m_audienceAnimBack);
}

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field("m_loopManager", &GameManager::m_loopManager)
        .Field("m_storyProgression", &GameManager::m_storyProgression)
        .Field("m_unlocks", &GameManager::m_unlocks)
        .Field("m_avatars", &GameManager::m_avatars)
        .Field("m_scoreZones", &GameManager::m_scoreZones)
        .Field("m_scorePerFailure", &GameManager::m_scorePerFailure)
        .Field("m_endlessRequests", &GameManager::m_endlessRequests)
        .Field("m_songs", &GameManager::m_songs)
        .Field("m_debugLevelData", &GameManager::m_debugLevelData)
        .Field("m_pauseMenu", &GameManager::m_pauseMenu)
        .Field("m_introPanel", &GameManager::m_introPanel)
        .Field("m_resultsPanel", &GameManager::m_resultsPanel)
        .Field("m_endGamePanel", &GameManager::m_endGamePanel)
        .Field("m_unlockPanel", &GameManager::m_unlockPanel)
        .Field("m_songPanel", &GameManager::m_songPanel)
        .Field("m_effectPanel", &GameManager::m_effectPanel)
        .Field("m_htpPanel", &GameManager::m_htpPanel)
        .Field("m_htpAccessPanel", &GameManager::m_htpAccessPanel)
        .Field("m_songButton", &GameManager::m_songButton)
        .Field("m_hud", &GameManager::m_hud)
        .Field("m_hypeFeedback", &GameManager::m_hypeFeedback)
        .Field("m_stages", &GameManager::m_stages)
        .Field("m_fxButtons", &GameManager::m_fxButtons)
        .Field("m_requestSlots", &GameManager::m_requestSlots)
        .Field("m_crowdSFX", &GameManager::m_crowdSFX)
        .Field("m_requestCheer", &GameManager::m_requestCheer)
        .Method("OnIntroClick", &GameManager::OnIntroClick)
        .Method("OnPause", &GameManager::OnPause)
        .Method("OnResume", &GameManager::OnResume)
        .Method("OnQuit", &GameManager::OnQuit)
        .Method("OnWinCheat", &GameManager::OnWinCheat)
        .Method("OnHTPAccess", &GameManager::OnHTPAccess)
        .Method("OnSaveSession", &GameManager::OnSaveSession)
        .Method("SaveRecording", &GameManager::SaveRecording)
        .Method("OnResultsExit", &GameManager::OnResultsExit)
        .Method("OnResultsReplay", &GameManager::OnResultsReplay)
        .Method("OnDismissUnlockPanel", &GameManager::OnDismissUnlockPanel)
        .Method("ShowSongSelection", &GameManager::ShowSongSelection);
}

// This is a reference into the shared choice, so it also shows what later calls to SetLevelData,
// OnCreate or StartScene put there.
const std::optional<LevelData>& GameManager::CurrentLevel() { return chosen->level; }
void GameManager::SetLevelData(std::optional<LevelData> level) {
    // The names are copied out first, because the level is moved from below. Passing nullopt
    // clears all three.
    chosen->levelName = level ? level->m_name : std::string();
    chosen->cutsceneName = level ? level->m_cutsceneName : std::string();
    chosen->level = std::move(level);
}
const std::string& GameManager::LevelName() { return chosen->levelName; }
const std::string& GameManager::LevelCutsceneName() { return chosen->cutsceneName; }
GameStageEnum GameManager::LevelStage() { return chosen->stage; }
void GameManager::SetLevelStage(GameStageEnum stage) { chosen->stage = stage; }
GameplayTypeEnum GameManager::GameMode() { return chosen->mode; }
void GameManager::SetGameMode(GameplayTypeEnum mode) { chosen->mode = mode; }
const std::optional<SessionRecorder::SessionData>& GameManager::SessionPlaybackData() { return chosen->session; }
void GameManager::SetSessionPlaybackData(SessionRecorder::SessionData session) { chosen->session = std::move(session); }

void GameManager::OnCreate() {
    // With no name chosen, the level stays as it is, and StartScene falls back on the debug level
    // if there is none.
    if (IsBlank(chosen->levelName)) return;
    const LevelData* found = m_storyProgression ? m_storyProgression->GetLevelByName(chosen->levelName) : nullptr;
    // The name decides: the level is taken afresh from this scene's progression, and a name not
    // found there empties it, even if SetLevelData had supplied one.
    chosen->level = found ? std::optional(*found) : std::nullopt;
    if (!found) Debug::LogError("Failed to find level: " + engine::Strings::Excerpt(chosen->levelName));
}

void GameManager::OnStart() {
    // A game that was begun by hand before its first frame needs no scene set-up.
    if (!begun && m_loopManager) StartScene();
}

// Worked out from the save at the moment of the call. It is called before play and again after the
// stars are stored, and the difference is what this game unlocked.
std::vector<UnlockItem> GameManager::UnlockedNow() const {
    if (!m_unlocks || !m_storyProgression) return {};
    return Progression::GetAllUnlockedItems(m_unlocks->m_unlocks, *m_storyProgression, SavedStars());
}

void GameManager::StartScene() {
    if (!chosen->level) {
        // The fallback is written into the shared choice, so a replay of this scene starts from
        // the debug level in Endless too.
        chosen->level = m_debugLevelData;
        chosen->mode = GameplayTypeEnum::Endless;
    }
    // Must be filled before the song panel, Begin and the effect buttons receive it; EnterResults
    // later uses it as the state before the game.
    m_allUnlocks = UnlockedNow();
    const LevelData chosenLevel = *chosen->level;
    // The threshold for the third star is the goal shown on the intro card and the full measure
    // for the hype meter.
    scoreTarget = chosenLevel.m_starThreshold3;
    // A stage's index is compared with the enum's number, so m_stages must be in the order of
    // GameStageEnum.
    for (std::size_t i = 0; i < m_stages.size(); ++i)
        if (m_stages[i]) m_stages[i]->SetActive(static_cast<int>(i) == static_cast<int>(chosen->stage));
    if (SaveGame::IsLoaded()) SaveGame::SaveData().SetNewFlag(chosenLevel.m_name, false);
    ShowLevelHowToPlay(chosenLevel.m_htpName);

    // Assigning a new manager discards the old one with its settings, so the score zones, the
    // request list and the success handler must be given after this line.
    requests = AudienceRequestManager(static_cast<int>(m_requestSlots.size()));
    requests.SetScoreZones(m_scoreZones);
    if (chosen->mode == GameplayTypeEnum::Story) requests.SetLevelData(chosenLevel.m_requestList);
    HandOutCallbacks();
    if (m_introPanel) m_introPanel->Initialize(chosenLevel.m_name, std::to_string(scoreTarget), chosen->mode);
    SetShown(m_unlockPanel, false);
    SetShown(m_songPanel, false);
    if (m_htpAccessPanel && m_htpPanel) m_htpAccessPanel->Initialize(m_htpPanel->m_htpList);
    if (m_songPanel)
        m_songPanel->Initialize(
            m_songs,
            [self = engine::Ref<GameManager>(*this)](const SongData& song) {
                if (self) self->SelectSong(song);
            },
            m_allUnlocks);

    m_loopManager->SetPlayback(chosen->mode == GameplayTypeEnum::Playback);
    if (chosen->mode == GameplayTypeEnum::Playback && chosen->session) {
        BeginPlayback(*m_loopManager, chosenLevel, *chosen->session, m_songs);
    } else {
        // A mode other than Playback comes this way and is recorded as it is played.
        Begin(*m_loopManager, chosenLevel, chosen->mode);
    }
    // This has to wait for Begin, which sets `loops`: until then SongLoopTypes returns an empty
    // list.
    if (mode == GameplayTypeEnum::Endless) requests.SetEndless(m_endlessRequests, SongLoopTypes());
    if (m_hud) m_hud->Initialize(mode);
    // If several active stages carry StageReferences, the last one wins. With none the pointer
    // stays null, and ShowAvatar leaves the picture alone.
    const StageReferences* stage = nullptr;
    for (const engine::Ref<engine::SceneObject>& object : m_stages) {
        if (!object || !object->activeSelf()) continue;
        if (const engine::Ref<StageReferences> refs = object->GetComponent<StageReferences>()) stage = refs.Get();
    }
    if (m_hypeFeedback) m_hypeFeedback->Initialize(stage);
    if (m_effectPanel) m_effectPanel->SetLoopManager(*m_loopManager);
    // The buttons are given the panel, so they come after the panel has its loop manager.
    for (const engine::Ref<EffectControl>& effect : m_fxButtons)
        if (effect && m_effectPanel) effect->Initialize(*m_loopManager, m_allUnlocks, *m_effectPanel);
    if (m_songButton) m_songButton->SetActive(mode == GameplayTypeEnum::Endless || mode == GameplayTypeEnum::Freestyle);
    ShowAvatar(stage);
}

void GameManager::HandOutCallbacks() {
    const engine::Ref<GameManager> self = *this;
    // Wraps a method without arguments as a callback. The Ref is tested when the callback runs, so
    // a call that finds no manager does nothing.
    const auto call = [self](void (GameManager::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    // Written apart from `call` because its caller needs the answer: true when the session was
    // saved, false also when the manager is gone.
    const auto save = [self] { return self && self.Get()->TrySaveSession(); };
    if (m_pauseMenu) {
        m_pauseMenu->SetPauseMenuHandlers(call(&GameManager::OnPause), call(&GameManager::OnResume),
                                          call(&GameManager::OnQuit), call(&GameManager::OnWinCheat),
                                          call(&GameManager::OnHTPAccess), save);
    }
    // The slot is turned into its on-screen object here, so that the feedback can start from the
    // request that was met.
    requests.SetRequestHandler([self](const RequestSlot& slot, int points) {
        if (!self) return;
        if (self->m_requestCheer) self->m_requestCheer->Play();
        self->OnRequestSuccess(points, self->SlotView(slot));
    });
    if (m_introPanel) m_introPanel->SetClickHandler(call(&GameManager::OnIntroClick));
    if (m_resultsPanel) {
        m_resultsPanel->SetButtonHandlers(call(&GameManager::OnResultsExit), call(&GameManager::OnResultsReplay), save);
    }
}

void GameManager::ShowAvatar(const StageReferences* stage) {
    const std::string saved = SaveGame::IsLoaded() ? SaveGame::SaveData().m_djAvatarName : std::string();
    const engine::Ref<DJAvatar> avatar = m_avatars ? m_avatars->Find(saved) : nullptr;
    if (!avatar || !stage || !stage->m_avatarImage) {
        // A child who skipped the avatar slide has none: the stage keeps its picture.
        Debug::LogWarning("No match for avatar name: " + engine::Strings::Excerpt(saved));
        return;
    }
    stage->m_avatarImage->sprite = avatar->m_icon;
}

void GameManager::Begin(LoopManager& loopManager, LevelData levelData, GameplayTypeEnum gameMode) {
    // Keeps OnStart from running StartScene over a game that was begun directly.
    begun = true;
    loops = loopManager;
    level = std::move(levelData);
    mode = gameMode;
    loopManager.neverRewinds = mode == GameplayTypeEnum::Story;
    loopManager.PauseLoops();  // held by the intro
    loopManager.Setup(level.m_song, m_allUnlocks);
    const engine::Ref<GameManager> self = *this;
    // Of the three handlers, the first two tell the requests which type of loop started or stopped
    // and ignore the index. The third records a one-shot by its index and the current sample time.
    loopManager.SetLoopHandlers(
        [self](AudioLoopType type, int) {
            if (self) self->requests.LoopStarted(type);
        },
        [self](AudioLoopType type, int) {
            if (self) self->requests.LoopStopped(type);
        },
        [self](AudioLoopType, int index) {
            if (self && self->loops) self->recorder.RecordOneshotPlay(self->loops->SampleTime(), index);
        });
    // Needs `mode` and `level` from above, and must precede the intro, which copies it into the
    // clock.
    levelSeconds = LevelSeconds();
    SetGameState(GameState::INTRO);
    // A replay stops here: the recorder already holds the session being played and must not start
    // a new recording.
    if (mode == GameplayTypeEnum::Playback) return;
    auto [date, time] = ShortDateAndTime(engine::Time::Date());
    recorder.StartRecording(loopManager, level.m_name, std::move(date), std::move(time));
}

void GameManager::BeginPlayback(LoopManager& loopManager, LevelData levelData, SessionRecorder::SessionData session,
                                std::vector<SongData> songs) {
    // The recorder needs the session before Begin runs, because Begin asks LevelSeconds, which
    // reads the session's end time from the recorder.
    recorder.StartPlayback(std::move(session), std::move(songs));
    Begin(loopManager, std::move(levelData), GameplayTypeEnum::Playback);
}

float GameManager::LevelSeconds() const {
    switch (mode) {
        case GameplayTypeEnum::Story: return static_cast<float>(level.m_timeLimitSeconds);
        case GameplayTypeEnum::Playback: return recorder.Session().m_endTimeSeconds;
        // Endless and Freestyle have no limit. Endless counts up from this 0; the Freestyle clock
        // stays at it.
        default: return 0;
    }
}

void GameManager::SetGameState(GameState next) {
    // The new state is stored before its entry code runs, and asking for the current state does
    // nothing, so a second click on the intro does not resume the loops again.
    if (std::exchange(state, next) == next) return;
    switch (next) {
        case GameState::INTRO: EnterIntro(); break;
        case GameState::GAMEPLAY:
            if (loops) loops->ResumeLoops();
            engine::Time::SetScale(1);
            SetShown(m_introPanel, false);
            SetShown(m_resultsPanel, false);
            break;
        case GameState::RESULTS: EnterResults(); break;
        case GameState::NONE: break;
    }
}

void GameManager::EnterIntro() {
    if (m_pauseMenu) m_pauseMenu->HideMenu();
    // For Story and Playback this is the full length to count down from; for the other modes it is
    // 0.
    timeRemaining = levelSeconds;
    if (m_hud) {
        m_hud->UpdateRequestCounter(requestCounter);
        m_hud->UpdateScore(scoreDisplay);
        m_hud->UpdateTime(timeRemaining);  // the intro card shows how long the game will last
    }
    SetShown(m_introPanel, true);
    SetShown(m_resultsPanel, false);
    SetShown(m_endGamePanel, false);
    // Time stands still behind the intro card until the change to GAMEPLAY sets the scale back to
    // 1.
    engine::Time::SetScale(0);
}

void GameManager::EnterResults() {
    SetShown(m_introPanel, false);
    SetShown(m_resultsPanel, true);
    // Stars come from `score`, so points whose feedback is still on its way to the counter are
    // included.
    stars = level.StarsFor(score);
    // Read before the stars are stored and again after, so that the end panel opens just in the
    // game that unlocks Endless.
    const bool endlessBefore =
        m_storyProgression && Progression::IsEndlessModeUnlocked(*m_storyProgression, SavedStars());
    StoreStars(level.m_name, stars);
    const bool endlessAfter =
        m_storyProgression && Progression::IsEndlessModeUnlocked(*m_storyProgression, SavedStars());
    if (loops) loops->Stop();
    if (m_hud) m_hud->Hide();
    if (m_resultsPanel) m_resultsPanel->Initialize(score, scoreTarget, stars, mode);
    // The stars are stored by now. If the game began with items A and B and the save now gives A,
    // B and C, the erase below leaves C for the unlock panel.
    std::vector<UnlockItem> added = UnlockedNow();
    std::erase_if(
        added, [this](const UnlockItem& item) { return std::ranges::find(m_allUnlocks, item) != m_allUnlocks.end(); });
    if (!added.empty() && m_unlockPanel) {
        const engine::Ref<GameManager> self = *this;
        m_unlockPanel->Initialize(added, [self] {
            if (self) self->OnDismissUnlockPanel();
        });
        SetShown(m_unlockPanel, true);
    }
    if (!endlessBefore && endlessAfter) SetShown(m_endGamePanel, true);
}

void GameManager::OnIntroClick() {
    SetGameState(GameState::GAMEPLAY);
    if (const engine::Ref<Quillstep::UIMusicPersistance> music = Quillstep::UIMusicPersistance::Instance())
        music->StopMusic();
}

void GameManager::OnPause() {
    // The crowd, the loops and the time scale are stopped one by one; OnResume must undo all
    // three.
    if (m_crowdSFX) m_crowdSFX->Pause();
    if (loops) loops->PauseLoops();
    engine::Time::SetScale(0);
}

void GameManager::OnResume() {
    if (m_crowdSFX) m_crowdSFX->Resume();
    if (loops) loops->ResumeLoops();
    engine::Time::SetScale(1);
}

void GameManager::OnQuit() {
    // The pause menu stopped the time scale; neither the results nor the next scene may inherit that.
    engine::Time::SetScale(1);
    // Freestyle has no clock to end it, so quitting is its way to the results. The other modes go
    // straight to a menu, without results or stars.
    if (mode == GameplayTypeEnum::Freestyle) {
        // Undoes the pause menu's hold on the loops before EnterResults stops them.
        if (loops) loops->ResumeLoops();
        if (m_pauseMenu) m_pauseMenu->HideMenu();
        SetGameState(GameState::RESULTS);
        return;
    }
    ReturnToMenu();
}

void GameManager::OnWinCheat() {
    StoreStars(level.m_name, kMaxStars);
    // Goes through OnQuit so that the time scale is restored and the mode picks the next screen,
    // as in a plain quit.
    OnQuit();
}

void GameManager::ShowLevelHowToPlay(const std::string& page) {
    // A page comes up by itself once for each save. Without a loaded save there is nowhere to note
    // that, so nothing is shown.
    if (IsBlank(page) || !m_htpPanel || !SaveGame::IsLoaded() || SaveGame::SaveData().GetHTPSeen(page)) return;
    // The page is marked as seen when TriggerHTP returns true; after a false it stays due for the
    // next game.
    if (m_htpPanel->TriggerHTP(page)) SaveGame::SaveData().SetHTPSeen(page);
}

void GameManager::OnHTPAccess() { SetShown(m_htpAccessPanel, true); }

bool GameManager::TrySaveSession() {
    // A replay cannot be saved as a new recording, nor can a game that has not begun.
    if (!loops || mode == GameplayTypeEnum::Playback) return false;
    // `secondsPlayed` grows in GAMEPLAY alone, so time spent on the intro or the results is not
    // counted.
    return recorder.Save(secondsPlayed);
}

// The shared choice is left as it is, so the scene loads again with the same level, stage and
// mode.
void GameManager::OnResultsReplay() { Leave(kGameScene); }

void GameManager::OnDismissUnlockPanel() { SetShown(m_unlockPanel, false); }

void GameManager::ShowSongSelection() { SetShown(m_songPanel, true); }

void GameManager::SelectSong(const SongData& song) {
    SetShown(m_songPanel, false);
    const engine::Ref<GameManager> self = *this;
    const auto changed = [self](const SongData& now) {
        if (self) self->OnSongChange(now);
    };
    // The song is reported when ChooseSong returns true. The panel has closed by then, whatever
    // the outcome.
    if (loops && ChooseSong(*loops, recorder, song, changed)) TunzelAnalytics::SelectSong(song.analyticsName);
}

// The argument is ignored: the types come from the loop manager, which must already hold the new
// song when this is called.
void GameManager::OnSongChange(const SongData&) { requests.OnSongChange(SongLoopTypes()); }

// One type for each loop set, in the loop manager's order; empty before Begin.
std::vector<AudioLoopType> GameManager::SongLoopTypes() const {
    std::vector<AudioLoopType> types;
    if (loops)
        for (const LoopManager::LoopTypeSet& set : loops->LoopSets()) types.push_back(set.type);
    return types;
}

const engine::SceneObject* GameManager::SlotView(const RequestSlot& slot) const {
    const auto& slots = requests.Slots();
    for (std::size_t i = 0; i < slots.size() && i < m_requestSlots.size(); ++i)
        if (&slots[i] == &slot && m_requestSlots[i]) return &m_requestSlots[i]->object();
    return nullptr;
}

void GameManager::OnRequestSuccess(int points, const engine::SceneObject* requestUI) {
    // The real score rises now and the shown one on landing: a first request worth 100 makes
    // `score` 100 while `scoreDisplay` stays 0 until the feedback arrives.
    score += points;
    // Without a HUD there is no flight to wait for, so the points land at once.
    if (!m_hud) return OnSuccessFeedbackComplete(points);
    const engine::Ref<GameManager> self = *this;
    m_hud->SpawnRequestSuccessFeedback(requestUI, points, [self](int landed) {
        if (self) self->OnSuccessFeedbackComplete(landed);
    });
}

void GameManager::OnSuccessFeedbackComplete(int points) {
    scoreDisplay += points;
    // Counts requests whose feedback has landed, which keeps the counter in step with the score
    // shown beside it.
    ++requestCounter;
    if (!m_hud) return;
    m_hud->UpdateScore(scoreDisplay);
    m_hud->UpdateRequestCounter(requestCounter);
}

void GameManager::OnRequestFailure() {
    score -= m_scorePerFailure;
    scoreDisplay -= m_scorePerFailure;
    if (score < 0) score = scoreDisplay = 0;
    if (m_hud) m_hud->UpdateScore(scoreDisplay);
}

void GameManager::ReturnToMenu() {
    Leave(mode == GameplayTypeEnum::Playback ? kGalleryScene
          : mode == GameplayTypeEnum::Story  ? kLevelSelectScene
                                             : kMainMenuScene);
}

void GameManager::Leave(const std::string& scene) {
    // A `leave` function, when set, receives the scene path in place of the real scene change.
    if (leave) return leave(scene);
    LoadDjScene(scene);
}

void GameManager::OnUpdate() {
    // Nothing runs until Begin has supplied the loops.
    if (!loops) return;
    // Comes before the clock, so the recorder handles this frame before the time limit can end the
    // replay and stop the loops.
    if (mode == GameplayTypeEnum::Playback) recorder.UpdatePlayback(*loops);
    if (state == GameState::GAMEPLAY) {
        const float frame = engine::Time::Delta();
        secondsPlayed += frame;
        if (mode == GameplayTypeEnum::Story || mode == GameplayTypeEnum::Playback) {
            timeRemaining -= frame;
            if (timeRemaining <= 0) {
                // The last frame usually oversteps: 0.01 s left less a frame of 0.016 s is -0.006,
                // which the HUD would show as a negative time.
                timeRemaining = 0;
                SetGameState(GameState::RESULTS);
            }
        } else if (mode == GameplayTypeEnum::Endless) {
            timeRemaining += frame;
        }
        if (m_hud) m_hud->UpdateTime(timeRemaining);
        const bool requested = mode == GameplayTypeEnum::Story || mode == GameplayTypeEnum::Endless;
        // The state is tested again because the clock above may just have entered RESULTS, where
        // the loops are stopped and requests must not advance.
        if (requested && state == GameState::GAMEPLAY) requests.UpdateRequests(*loops, frame);
    }
    if (m_hypeFeedback) {
        const engine::Ref<AudioOut> out = AudioOut::Instance();
        if (mode != GameplayTypeEnum::Playback) {
            // Uses the shown score, so the meter rises when the points land.
            m_hypeFeedback->UpdateScoreHype(scoreDisplay, scoreTarget);
        } else if (out) {
            // A replay is metered by how loud the mix is: a level of 0.05 reads as 0.5.
            m_hypeFeedback->UpdatePlaybackHype(out->OverallLevel() * kPlaybackHypeScale);
        }
    }
    // View i shows slot i. Both sizes are checked, because a game begun without StartScene has not
    // fitted the number of slots to the views.
    for (std::size_t i = 0; i < m_requestSlots.size() && i < requests.Slots().size(); ++i)
        if (m_requestSlots[i]) m_requestSlots[i]->Show(requests.Slots()[i], requests.ScoreZones());
    if (mode != GameplayTypeEnum::Playback) recorder.UpdateRecording(*loops);
}

}  // namespace Dj
