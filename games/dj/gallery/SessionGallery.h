#pragma once

#include <functional>
#include <map>
#include <string>

#include "games/dj/progress/Progression.h"
#include "games/dj/session/SessionRecorder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Dj {

/// The panel of the session picked in the gallery: its level, date and time; it replays it or deletes it.
class GallerySelectPanel final : public engine::Component {
public:
    static void Describe(engine::Type<GallerySelectPanel>& type);

    void ShowSession(SessionRecorder::SessionData session, StoryProgression& levels,
                     std::function<void(const SessionRecorder::SessionData&)> deleted);
    /// Replays the session on its level's own stage; nothing happens when no level has its name any more.
    void OnPlay();
    void OnDelete();
    void PlayButtonSFX();

    engine::Ref<engine::Text> m_levelName, m_date, m_time;
    std::string m_gameScene;
    engine::Ref<engine::AudioSource> m_audioSrc;
    engine::Ref<engine::AudioClip> m_clickClip;

private:
    SessionRecorder::SessionData m_session;
    engine::Ref<StoryProgression> m_levels;
    std::function<void(const SessionRecorder::SessionData&)> m_deleteCallback;
};

/// One saved session of the gallery.
class GalleryButton final : public engine::Component {
public:
    static void Describe(engine::Type<GalleryButton>& type);

    void Initialize(std::string filePath, StoryProgression& levels, GallerySelectPanel& panel,
                    std::function<void(const SessionRecorder::SessionData&)> deleted);
    void SelectSession();

private:
    std::string m_sessionFilePath;
    engine::Ref<StoryProgression> m_levels;
    engine::Ref<GallerySelectPanel> m_panel;
    std::function<void(const SessionRecorder::SessionData&)> m_deleteCallback;
};

/// Every saved session, newest first, as a button.
class SessionGallery final : public engine::Component {
public:
    static void Describe(engine::Type<SessionGallery>& type);

    void OnDeleteSession(const SessionRecorder::SessionData& session);

    engine::Ref<engine::SceneObject> m_galleryButton;  ///< Inactive, carrying a `GalleryButton`.
    engine::Ref<engine::SceneObject> m_galleryParent;
    engine::Ref<StoryProgression> m_levels;
    engine::Ref<GallerySelectPanel> m_selectPanel;

private:
    void OnStart() override;

    std::map<std::string, engine::Ref<engine::SceneObject>> m_sessionButtons;
};

}  // namespace Dj
