#pragma once

#include "frameworks/musicvideo/player/VideoPlayerController.h"

namespace MusicVideo {

/// Beside the pause button: pauses and resumes the song, by that button or the space key, and shows the pause menu.
/// Each pause puts the tracks back on the song time, which takes out any drift.
class PauseController final : public CopyComponent {
public:
    using Tracks = std::vector<engine::Ref<engine::AudioSource>>;

    static void Describe(engine::Type<PauseController>& type);

    /// Toggles. Ignored before the song has begun and after it has ended.
    void Pause();
    bool isPaused() const { return vpc->IsPaused(); }

    /// Sets the tracks to the song time of that player.
    void SyncVideoAudio(const engine::VideoPlayer& videoPlayer, const Tracks& tracks) const;
    /// Sets them to `videoTime` seconds into the active segment.
    void ManualSync(const Tracks& tracks, double videoTime) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OpenMenu();
    void CloseMenu();

    engine::Ref<VideoPlayerController> vpc;
    engine::Ref<engine::SceneObject> pauseMenuCanvas;
    engine::Ref<engine::SceneObject> subMenuBackground;
    engine::Ref<engine::SceneObject> resumeBtn;
    engine::Ref<engine::SceneObject> restartBtn;
    engine::Ref<engine::SceneObject> fullScreenBtn;  ///< May be absent. Hidden during the pause.
};

}  // namespace MusicVideo
