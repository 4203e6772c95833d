#pragma once

#include "frameworks/musicvideo/angles/AngleButtons.h"
#include "frameworks/musicvideo/player/GenerateRenderTexture.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TweenAnimation.h"

namespace MusicVideo {

class ButtonParticle;
class PauseController;

/// Holds the song's tracks, each as long as the whole song.
class AudioTracks final : public engine::Component {
public:
    static void Describe(engine::Type<AudioTracks>& type) { type.Field("audioTracks", &AudioTracks::audioTracks); }

    std::vector<engine::Ref<engine::AudioClip>> audioTracks;
};

/// Plays the song: a chain of segments, each with a video player of its own that is made and prepared as soon as the
/// preloader has its clip, and beside them all the tracks, of which one is heard. It buffers while the next segment is
/// not ready, and opens the end menu after the last one, or where the next one turns out to be lost.
class VideoPlayerController final : public CopyComponent {
public:
    static void Describe(engine::Type<VideoPlayerController>& type);

    /// For scenes that clear `autoPlay`. Only the first call counts.
    void StartFirstVideo();
    /// Stops the picture and the tracks, or lets them go on. A segment that is due meanwhile waits.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    bool HasEnded() const { return hasEnded; }

    /// Absent until the first segment starts. Between segments it is still the one that has ended.
    engine::Ref<engine::VideoPlayer> GetActiveVideoPlayer() const;
    /// The seconds of the segments before the active one.
    float TotalElapsedTime() const { return viewedTotal; }
    // These two need an active player.
    float SongTime() const;
    int ShownAngle() const { return active->toggleUV().GetCurrentIndex(); }

    /// Jumps to a position of the angle order.
    void ChangeSubVideoManually(int position);

    /// The audible one. Absent in a song without tracks.
    engine::Ref<engine::AudioSource> GetAudioSource() const;
    const std::vector<engine::Ref<engine::AudioSource>>& GetAudioSources() const { return audioSources; }
    void PlayAllAudioSources();
    void PauseAllAudioSources();
    /// Makes the next track the audible one; the copy says which that is.
    void ToggleAudioTrack();
    void ToggleAudioTrack(int index);

private:
    struct Segment {
        engine::Ref<GenerateRenderTexture> surface;
        bool hasFailed = false;
    };

    void OnStart() override;
    void OnUpdate() override;

    void CreateAudioSources();
    void CreateDuePlayers();
    void CreateNewVideoPlayer(engine::Ref<engine::VideoClip> clip);
    int SegmentCount() const;

    engine::Routine StartVideo();
    engine::Routine WaitForSegment();
    bool IsSegmentLost() const;
    void OpenSong();
    void AlignAngle(ToggleUV& angles) const;
    void Activate(GenerateRenderTexture& segment);
    engine::Routine StartTracks();
    void StartAudio();
    void SetBuffering(bool buffering);
    void LogProgress(const engine::VideoPlayer& player, std::string_view color, std::string_view news) const;

    void CheckOver(engine::VideoPlayer& player);
    engine::Routine CutShort();
    void EndSong();
    engine::Routine DelayGameOverAudio();
    void WatchForEndSplat();

    // Set in the scene.
    engine::Ref<engine::SceneObject> videoPlayerPrefab;
    engine::Ref<PopulateButtonClickEvents> populateButtonClickEvents;
    engine::Ref<PopulateButtonClickEvents> populateFullScreenBtn;
    std::vector<engine::Ref<PopulateSwitchLink>> populateSwitchLinkClickEvents;
    engine::Ref<engine::SceneObject> gameOverCanvas;
    engine::Ref<engine::SceneObject> subMenuBackground;
    std::vector<engine::Ref<engine::SceneObject>> hideList;  ///< Hidden at the end.
    engine::Ref<engine::TweenAnimation> faderTween;
    engine::Ref<engine::SceneObject> bufferGO;
    engine::Ref<PauseController> pauseController;
    engine::Ref<engine::SceneObject> backupBacker;
    float iOSSyncFloat = 0;  ///< Seconds by which synchronised tracks start late, except on Android.
    float audioPadding = 0;  ///< Without effect.
    engine::Ref<engine::SceneObject> audioTracks;                ///< Absent in version 1,
    std::vector<engine::Ref<engine::AudioClip>> videoAudioclip;  ///< whose scenes fill this list instead.
    engine::Ref<engine::AudioSource> gameOverAudio;
    engine::Ref<engine::SceneObject> restartBtn;
    engine::Ref<ButtonParticle> bigSplatButtonParticle;
    engine::Ref<engine::SceneObject> bigSplatBGGO;
    bool autoPlay = false;

    std::vector<engine::Ref<engine::SceneObject>> mainUIList;  ///< Hidden before the song, and while it buffers.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    int activeAudio = 0;

    std::vector<Segment> segments;
    int videoIndex = 0;  ///< The segment that plays, or is due.
    engine::Ref<GenerateRenderTexture> active;
    bool isActiveOver = false;
    float viewedTotal = 0;
    int frameBuffer = 0;  ///< Frames by which the ended segments fell short, all together.

    bool hasBegun = false;
    bool isPaused = false;
    bool hasEnded = false;
    bool playedEndSplat = false;
};

}  // namespace MusicVideo
