/*
 * Lists the saved sessions as buttons, and replays or deletes the one picked. At start the gallery
 * clones a button for each file and gives it the path, the levels, the shared panel and a delete
 * callback. A click loads the file and passes the session and the callback on to the panel. A
 * replay goes through the static choices of `GameManager` into the game scene, while a deletion
 * runs back through the callback to the gallery, which keeps the buttons by file path.
 */
#include "games/dj/gallery/SessionGallery.h"

#include <fmt/format.h>

#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/appshell/saves/SessionFiles.h"
#include "frameworks/common/TextLabels.h"
#include "games/dj/flow/DjScenes.h"
#include "games/dj/flow/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace Dj {
namespace {

using Sessions = Quillstep::SessionFiles<SessionRecorder::SessionData>;

}  // namespace

void GallerySelectPanel::Describe(engine::Type<GallerySelectPanel>& type) {
    type.Field("m_levelName", &GallerySelectPanel::m_levelName)
        .Field("m_date", &GallerySelectPanel::m_date)
        .Field("m_time", &GallerySelectPanel::m_time)
        .Field("m_gameScene", &GallerySelectPanel::m_gameScene)
        .Field("m_audioSrc", &GallerySelectPanel::m_audioSrc)
        .Field("m_clickClip", &GallerySelectPanel::m_clickClip)
        .Method("OnPlay", &GallerySelectPanel::OnPlay)
        .Method("OnDelete", &GallerySelectPanel::OnDelete)
        .Method("PlayButtonSFX", &GallerySelectPanel::PlayButtonSFX);
}

void GallerySelectPanel::ShowSession(SessionRecorder::SessionData session, StoryProgression& levels,
                                     std::function<void(const SessionRecorder::SessionData&)> deleted) {
    m_session = std::move(session);
    m_levels = levels;
    m_deleteCallback = std::move(deleted);
    Common::SetText(m_levelName, m_session.m_levelName);
    Common::SetText(m_date, m_session.m_recordDate);
    Common::SetText(m_time, m_session.m_recordTime);
    PlayButtonSFX();
}

void GallerySelectPanel::PlayButtonSFX() {
    if (m_audioSrc && m_clickClip) m_audioSrc->PlayOneShot(m_clickClip);
}

void GallerySelectPanel::OnPlay() {
    PlayButtonSFX();
    // The session is tied to its level by name alone, so the level itself is looked up again at
    // each replay.
    const LevelData* level = m_levels ? m_levels->GetLevelByName(m_session.m_levelName) : nullptr;
    if (!level) return;
    // These choices are static and outlive this scene, so all are set before the load. The stage
    // and the mode have setters of their own, and would otherwise keep an earlier choice.
    GameManager::SetLevelData(*level);
    GameManager::SetLevelStage(level->m_stage);
    GameManager::SetGameMode(GameplayTypeEnum::Playback);
    GameManager::SetSessionPlaybackData(m_session);
    LoadDjScene(m_gameScene);
}

void GallerySelectPanel::OnDelete() {
    PlayButtonSFX();
    // The panel only hides itself; removing the file and the button is left to the callback.
    if (m_deleteCallback) m_deleteCallback(m_session);
    object().SetActive(false);
}

void GalleryButton::Describe(engine::Type<GalleryButton>& type) {
    type.Method("SelectSession", &GalleryButton::SelectSession);
}

void GalleryButton::Initialize(std::string filePath, StoryProgression& levels, GallerySelectPanel& panel,
                               std::function<void(const SessionRecorder::SessionData&)> deleted) {
    m_sessionFilePath = std::move(filePath);
    m_levels = levels;
    m_panel = panel;
    m_deleteCallback = std::move(deleted);
}

void GalleryButton::SelectSession() {
    // Both are empty until `Initialize` has run, and a click before that does nothing.
    if (!m_panel || !m_levels) return;
    std::optional<SessionRecorder::SessionData> session = Sessions::LoadSession(m_sessionFilePath);
    // When no session comes back from the file, the panel stays as it was.
    if (!session) return;
    // Filled before it is shown, so the panel does not come up with the previous session's texts.
    // The callback is copied, not moved, because the same button can be picked again.
    m_panel->ShowSession(std::move(*session), *m_levels, m_deleteCallback);
    m_panel->object().SetActive(true);
}

void SessionGallery::Describe(engine::Type<SessionGallery>& type) {
    type.Field("m_galleryButton", &SessionGallery::m_galleryButton)
        .Field("m_galleryParent", &SessionGallery::m_galleryParent)
        .Field("m_levels", &SessionGallery::m_levels)
        .Field("m_selectPanel", &SessionGallery::m_selectPanel);
}

void SessionGallery::OnStart() {
    if (!m_galleryButton || !m_galleryParent || !m_levels || !m_selectPanel) return;
    // The callbacks hold a reference that they test before use, not a bare `this`, since copies of
    // them are kept by the buttons and the panel.
    const engine::Ref<SessionGallery> self = *this;
    int number = 0;
    for (const std::string& file : Sessions::GetSessionFiles()) {
        engine::SceneObject& made = engine::Clone(*m_galleryButton, m_galleryParent->transform());
        // Counted from 1 in the order of the file list; a deletion does not renumber the rest.
        made.SetName(fmt::format("Session {}", ++number));
        made.SetActive(true);
        if (const engine::Ref<GalleryButton> button = made.GetComponent<GalleryButton>()) {
            button->Initialize(file, *m_levels, *m_selectPanel, [self](const SessionRecorder::SessionData& session) {
                if (self) self->OnDeleteSession(session);
            });
        }
        // The key is the listed path, and `OnDeleteSession` finds the button by the session's
        // `FilePath`, so the two must be the same string.
        m_sessionButtons[file] = made;
    }
}

void SessionGallery::OnDeleteSession(const SessionRecorder::SessionData& session) {
    Quillstep::SaveStore::DeleteAtDirectory(session.FilePath);
    const auto button = m_sessionButtons.find(session.FilePath);
    // The file's deletion has been asked for by now, whether or not the session has a button here.
    if (button == m_sessionButtons.end()) return;
    if (button->second) engine::Destroy(*button->second);
    m_sessionButtons.erase(button);
}

}  // namespace Dj
