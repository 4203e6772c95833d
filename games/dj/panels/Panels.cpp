/*
 * Runs the panels around a game: the intro card, pause menu, results, unlock list and end-game
 * notice. Most take their content through an Initialize call and pass clicks on to handlers that
 * their owner supplies, so decisions about the game's flow stay outside them. Scene references are
 * tested for null before use in the small helpers below or at the call, which lets a layout leave
 * parts out. The game mode picks which texts and objects appear on the intro, pause and results
 * panels.
 */
#include "games/dj/panels/Panels.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/appshell/util/Utils.h"
#include "frameworks/common/TextLabels.h"
#include "games/dj/flow/GameManager.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

constexpr engine::Vec3 kSoundPlace{0, 0, -10};
constexpr const char* kEndlessGoal = "Just keep jamming\nand taking requests";
constexpr const char* kFreestyleGoal = "Get Creative:\nMake your own jam!\n(No crowd requests)";

// Calling an empty std::function throws, so a button whose handler was not set does nothing
// instead.
void Call(const Handler& handler) {
    if (handler) handler();
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void PlayAt(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, kSoundPlace);
}

}  // namespace

void IntroPanel::Describe(engine::Type<IntroPanel>& type) {
    type.Field("m_levelText", &IntroPanel::m_levelText)
        .Field("m_goalInfoText", &IntroPanel::m_goalInfoText)
        .Field("m_goalText", &IntroPanel::m_goalText)
        .Field("m_goalInfo", &IntroPanel::m_goalInfo)
        .Field("cheerSFX", &IntroPanel::cheerSFX);
}

// Keeps the two strings for OnUpdate to write, and plays the cheer on each call. m_goalInfo is
// shown for Story alone; Endless and Freestyle replace the info text with a fixed line, and in
// other modes that text stays as it was.
void IntroPanel::Initialize(const std::string& levelName, const std::string& goal, GameplayTypeEnum mode) {
    m_levelNameString = levelName;
    m_goalString = goal;
    PlayAt(cheerSFX);
    SetShown(m_goalInfo, mode == GameplayTypeEnum::Story);
    if (mode == GameplayTypeEnum::Endless) Common::SetText(m_goalInfoText, kEndlessGoal);
    if (mode == GameplayTypeEnum::Freestyle) Common::SetText(m_goalInfoText, kFreestyleGoal);
}

void IntroPanel::OnPointerClick(const engine::PointerEvent&) { Call(m_clickHandler); }

// The labels are rewritten on every update from the stored strings, so text set on them from
// elsewhere does not last. To change them, call Initialize.
void IntroPanel::OnUpdate() {
    Common::SetText(m_levelText, m_levelNameString);
    Common::SetText(m_goalText, m_goalString);
}

void PauseMenu::Describe(engine::Type<PauseMenu>& type) {
    type.Field("m_winButton", &PauseMenu::m_winButton)
        .Field("buttonSFX", &PauseMenu::buttonSFX)
        .Field("m_exitText", &PauseMenu::m_exitText)
        .Field("m_freestyleExitText", &PauseMenu::m_freestyleExitText)
        .Method("PauseGame", &PauseMenu::PauseGame)
        .Method("ShowMenu", &PauseMenu::ShowMenu)
        .Method("HideMenu", &PauseMenu::HideMenu)
        .Method("ResumeGame", &PauseMenu::ResumeGame)
        .Method("QuitGame", &PauseMenu::QuitGame)
        .Method("WinLevel", &PauseMenu::WinLevel)
        .Method("ShowHTPAccess", &PauseMenu::ShowHTPAccess)
        .Method("SaveSession", &PauseMenu::SaveSession);
}

void PauseMenu::OnStart() { SetShown(m_winButton, false); }

void PauseMenu::SetPauseMenuHandlers(Handler pause, Handler resume, Handler quit, Handler win, Handler htp,
                                     Handler saveSession) {
    m_pauseHandler = std::move(pause);
    m_resumeHandler = std::move(resume);
    m_quitHandler = std::move(quit);
    m_winHandler = std::move(win);
    m_htpHandler = std::move(htp);
    m_saveSessionHandler = std::move(saveSession);
}

// The pause handler runs before the menu appears. ShowMenu alone brings the menu up without
// calling that handler again.
void PauseMenu::PauseGame() {
    Call(m_pauseHandler);
    ShowMenu();
}

void PauseMenu::ShowMenu() {
    // Only a freestyle game changes the exit label. Nothing here puts the former text back, so the
    // label keeps the freestyle wording from then on.
    if (GameManager::GameMode() == GameplayTypeEnum::Freestyle) Common::SetText(m_exitText, m_freestyleExitText);
    object().SetActive(true);
}

void PauseMenu::HideMenu() { object().SetActive(false); }

// Undoes PauseGame: the resume handler runs first, then the click sound, and the menu is hidden
// last.
void PauseMenu::ResumeGame() {
    Call(m_resumeHandler);
    PlayAt(buttonSFX);
    HideMenu();
}

// Unlike ResumeGame, the quit, win and how-to-play calls neither hide the menu nor play a sound;
// whatever should happen to the menu is up to the handler.
void PauseMenu::QuitGame() { Call(m_quitHandler); }
void PauseMenu::WinLevel() { Call(m_winHandler); }
void PauseMenu::ShowHTPAccess() { Call(m_htpHandler); }
void PauseMenu::SaveSession() { Call(m_saveSessionHandler); }

void ResultsPanel::Describe(engine::Type<ResultsPanel>& type) {
    type.Field("m_scoreText", &ResultsPanel::m_scoreText)
        .Field("m_headerText", &ResultsPanel::m_headerText)
        .Field("m_score", &ResultsPanel::m_score)
        .Field("m_stars", &ResultsPanel::m_stars)
        .Field("m_exitButtonText", &ResultsPanel::m_exitButtonText)
        .Field("m_saveSessionButton", &ResultsPanel::m_saveSessionButton)
        .Field("m_star1", &ResultsPanel::m_star1)
        .Field("m_star2", &ResultsPanel::m_star2)
        .Field("m_star3", &ResultsPanel::m_star3)
        .Field("m_voSource", &ResultsPanel::m_voSource)
        .Field("m_victoryVO", &ResultsPanel::m_victoryVO)
        .Field("m_playbackExitText", &ResultsPanel::m_playbackExitText)
        .Field("m_playbackHeaderText", &ResultsPanel::m_playbackHeaderText)
        .Field("m_freestyleExitText", &ResultsPanel::m_freestyleExitText)
        .Field("m_freestyleHeaderText", &ResultsPanel::m_freestyleHeaderText)
        .Method("ExitGame", &ResultsPanel::ExitGame)
        .Method("ReplayGame", &ResultsPanel::ReplayGame)
        .Method("SaveSession", &ResultsPanel::SaveSession);
}

// Fills in the score and stars for every mode, then adjusts the panel for freestyle and playback.
// A score of 1200 against a target of 1500 reads "1200 / 1500".
void ResultsPanel::Initialize(int score, int scoreTarget, int stars, GameplayTypeEnum mode) {
    Common::SetText(m_scoreText, fmt::format("{} / {}", score, scoreTarget));
    // Each star has its own threshold, so 2 stars show the first two and hide the third. All three
    // are set on each call, which clears what an earlier result left behind.
    SetShown(m_star1, stars >= 1);
    SetShown(m_star2, stars >= 2);
    SetShown(m_star3, stars >= 3);
    // The voice line is for three stars or more. The emptiness test matters because at() throws
    // for an index outside the list, and an empty list has no valid one.
    if (stars >= 3 && !m_victoryVO.empty() && m_voSource) {
        m_voSource->SetClip(m_victoryVO.at(engine::Random::Range(0, static_cast<int>(m_victoryVO.size()))));
        m_voSource->Play();
    }
    const bool freestyle = mode == GameplayTypeEnum::Freestyle, playback = mode == GameplayTypeEnum::Playback;
    // Scored modes stop here and keep the header, exit label and save button as they already are.
    if (!freestyle && !playback) return;
    Common::SetText(m_exitButtonText, freestyle ? m_freestyleExitText : m_playbackExitText);
    // A freestyle jam offers the save button and a playback hides it. Both hide the score and star
    // groups, so the values written above are not seen.
    SetShown(m_saveSessionButton, freestyle);
    SetShown(m_score, false);
    SetShown(m_stars, false);
    Common::SetText(m_headerText, freestyle ? m_freestyleHeaderText : m_playbackHeaderText);
}

void ResultsPanel::SetButtonHandlers(Handler exit, Handler replay, Handler saveSession) {
    m_exitHandler = std::move(exit);
    m_replayHandler = std::move(replay);
    m_saveSessionHandler = std::move(saveSession);
}

void ResultsPanel::ExitGame() { Call(m_exitHandler); }
void ResultsPanel::ReplayGame() { Call(m_replayHandler); }
void ResultsPanel::SaveSession() { Call(m_saveSessionHandler); }

void UnlockPanelItem::Describe(engine::Type<UnlockPanelItem>& type) { type.Field("m_text", &UnlockPanelItem::m_text); }

// The "s" needs both the flag and a count above one: 1 gives "1 Song", 3 gives "3 Songs", and 2 of
// an unpluralised word gives "2 FX". The text is written even when the row is to be hidden.
void UnlockPanelItem::Initialize(int count, const std::string& typeWord, bool pluralise, bool show) {
    Common::SetText(m_text, fmt::format("{} {}{}", count, typeWord, pluralise && count > 1 ? "s" : ""));
    object().SetActive(show);
}

void UnlockPanel::Describe(engine::Type<UnlockPanel>& type) {
    type.Field("m_songUnlocks", &UnlockPanel::m_songUnlocks)
        .Field("m_sampleUnlocks", &UnlockPanel::m_sampleUnlocks)
        .Field("m_fxUnlocks", &UnlockPanel::m_fxUnlocks)
        .Field("m_venueUnlocks", &UnlockPanel::m_venueUnlocks)
        .Field("m_loopUnlocks", &UnlockPanel::m_loopUnlocks)
        .Method("ClickCloseButton", &UnlockPanel::ClickCloseButton);
}

void UnlockPanel::Initialize(const std::vector<UnlockItem>& items, Handler dismiss) {
    m_dismissCallback = std::move(dismiss);
    const struct {
        // A reference to the panel's own member, not a copy; the table lives only for this call,
        // so it cannot outlast the panel's fields.
        const engine::Ref<UnlockPanelItem>& row;
        UnlockType type;
        const char* word;
        bool pluralise;
    } rows[] = {{m_songUnlocks, UnlockType::Song, "Song", true},
                {m_sampleUnlocks, UnlockType::Sample, "Sample", true},
                {m_fxUnlocks, UnlockType::FX, "FX", false},
                {m_venueUnlocks, UnlockType::Venue, "Venue", true},
                {m_loopUnlocks, UnlockType::Loop, "Loop", true}};
    // A new UnlockType needs its own entry in this table, or its items are counted nowhere.
    for (const auto& row : rows) {
        // Counts entries and not distinct names, so an item listed twice adds two. Three samples
        // and one venue show "3 Samples" and "1 Venue" and hide the other rows.
        const int count = static_cast<int>(std::ranges::count(items, row.type, &UnlockItem::m_unlockType));
        if (row.row) row.row->Initialize(count, row.word, row.pluralise, count > 0);
    }
}

// Closing is left to the callback; the panel does not hide itself.
void UnlockPanel::ClickCloseButton() { Call(m_dismissCallback); }

void EndGamePanel::Describe(engine::Type<EndGamePanel>&) {}

// Polls for a click anywhere on the screen, so the panel needs no button or handler of its own.
void EndGamePanel::OnUpdate() {
    if (Quillstep::Utils::ScreenClicked()) object().SetActive(false);
}

}  // namespace Dj
