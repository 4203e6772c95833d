/*
 * Opens the ways to play from the main menu and disables the buttons of those not yet available.
 * OnCreate sets the button states from the saved stars and recordings, and the Load methods play
 * the click, report the mode and change scene. Endless and Freestyle share LoadFreePlay, which
 * also hands their level to GameManager.
 */
#include "games/dj/menus/MainMenu.h"

#include "frameworks/appshell/saves/SessionFiles.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"

namespace Dj {

void MainMenu::Describe(engine::Type<MainMenu>& type) {
    type.Field("m_venueScene", &MainMenu::m_venueScene)
        .Field("m_levelSelectScene", &MainMenu::m_levelSelectScene)
        .Field("m_galleryScene", &MainMenu::m_galleryScene)
        .Field("m_audio", &MainMenu::m_audio)
        .Field("m_clickSFX", &MainMenu::m_clickSFX)
        .Field("m_endlessModeButton", &MainMenu::m_endlessModeButton)
        .Field("m_freestyleModeButton", &MainMenu::m_freestyleModeButton)
        .Field("m_galleryButton", &MainMenu::m_galleryButton)
        .Field("m_storyProgression", &MainMenu::m_storyProgression)
        .Method("LoadPerformanceMode", &MainMenu::LoadPerformanceMode)
        .Method("LoadEndlessMode", &MainMenu::LoadEndlessMode)
        .Method("LoadFreestyleMode", &MainMenu::LoadFreestyleMode)
        .Method("LoadSessionGallery", &MainMenu::LoadSessionGallery);
}

void MainMenu::OnCreate() {
    const StarsOf stars = SavedStars();
    // Without a progression both modes stay closed, and the null check keeps it from being
    // dereferenced.
    const bool endless = m_storyProgression && Progression::IsEndlessModeUnlocked(*m_storyProgression, stars);
    const bool freestyle = m_storyProgression && Progression::IsFreestyleModeUnlocked(*m_storyProgression, stars);
    // The Load methods do not test the unlocks themselves, so these button states are what keeps a
    // mode closed. They are worked out once, when the menu is created.
    if (m_endlessModeButton) m_endlessModeButton->SetInteractable(endless);
    if (m_freestyleModeButton) m_freestyleModeButton->SetInteractable(freestyle);
    const int sessions = Quillstep::SessionFiles<SessionRecorder::SessionData>::GetSessionRecordingCount();
    if (m_galleryButton) m_galleryButton->SetInteractable(sessions > 0);
}

void MainMenu::Click() {
    if (m_audio && m_clickSFX) m_audio->PlayOneShot(m_clickSFX);
}

// Leaves GameManager alone: the Story mode is set together with the level, once one is picked in
// LevelImageHandler::Select or LevelSelectGrid::OnSelectLevel.
void MainMenu::LoadPerformanceMode() {
    Click();
    TunzelAnalytics::SelectMode(GameplayTypeEnum::Story);
    LoadDjScene(m_levelSelectScene);
}

void MainMenu::LoadFreePlay(const LevelData& level, GameplayTypeEnum mode) {
    Click();
    // Level, stage and mode are set before the venue loads; otherwise it could start with those of
    // the previous game.
    GameManager::SetLevelData(level);
    GameManager::SetLevelStage(level.m_stage);
    GameManager::SetGameMode(mode);
    TunzelAnalytics::SelectMode(mode);
    LoadDjScene(m_venueScene);
}

void MainMenu::LoadEndlessMode() {
    // Without a progression there is no level to play, so the click is ignored without a sound.
    if (m_storyProgression) LoadFreePlay(m_storyProgression->m_endlessLevel, GameplayTypeEnum::Endless);
}

void MainMenu::LoadFreestyleMode() {
    if (m_storyProgression) LoadFreePlay(m_storyProgression->m_freestyleLevel, GameplayTypeEnum::Freestyle);
}

void MainMenu::LoadSessionGallery() {
    Click();
    TunzelAnalytics::SelectMode(GameplayTypeEnum::Playback);
    LoadDjScene(m_galleryScene);
}

}  // namespace Dj
