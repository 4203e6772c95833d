#pragma once

#include <string>

#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/camera/CameraTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoRecorder.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace Variables {
class SceneToTexture;
}

namespace Selfie {

class CheckTutorialPlayed;

class TextureToVideo;
class SaveVideoToGalaryOnClick;

/// Whether the selfie screen is recording or playing a video back.
class SelfieHUDStateManager final : public engine::Component {
public:
    enum class HUDState : std::int32_t { Default, Recording, Playback };
    static void Describe(engine::Type<SelfieHUDStateManager>& type);
    HUDState GetState() const { return hudState; }
    void SetState(HUDState state) { hudState = state; }
    HUDState hudState = HUDState::Default;
};

/// The size of a video of the screen: never larger than 360 by 640, never scaled up, the screen's shape kept.
engine::Vec2 VideoSizeFor(int screenWidth, int screenHeight);

/// The capture button: a tap is a photo, a hold of more than 0.35 s a video of up to 5 s.
class PhotoButtonManager final : public engine::Component {
public:
    static void Describe(engine::Type<PhotoButtonManager>& type);
    static constexpr float TIME_BEFORE_RECORD = 0.35f;
    static constexpr float MAX_RECORD_TIME = 5;

    void Press();
    void Release() { m_isPressing = false; }
    bool muteMusic() const { return m_isPressing; }
    bool tookPicture() const { return m_takePicture; }
    bool tookVideo() const { return m_takeVideo; }

    Variables::StringField m_thumbnailPath;
    engine::Ref<CameraTable> m_cameras;
    Variables::Texture2DReference m_texture;
    engine::Ref<TextureToVideo> m_videoRecorder;
    engine::Ref<engine::Image> m_recordingBar;
    engine::Ref<CheckTutorialPlayed> m_tutorialDirector;  ///< The capture button's tutorial; a recording stops it.
    engine::Ref<engine::AudioClip> m_shutterSFX;
    engine::Ref<engine::AudioClip> m_videoSFX;
    engine::Ref<engine::AudioSource> m_SFXsource;
    /// Raised as a tap takes a photo: the scene takes the picture from here, so that a hold, which films, takes none.
    engine::Event<> onTakePicture;

private:
    engine::Routine PressRoutine();
    void OnHold();
    void AfterHold();
    void PlayOnce(const engine::Ref<engine::AudioClip>& clip);
    void ShowBar(bool shown);

    bool m_isPressing = false;
    bool m_takePicture = false;
    bool m_takeVideo = false;
};

/// Plays a video file into the raw image on its object, with its sound through the object's audio source. A video
/// that fails to prepare frees the player for the next request.
class VideoPlayback final : public engine::Component {
public:
    static void Describe(engine::Type<VideoPlayback>& type);
    void OnPlayVideo(const std::string& path);
    void Press();
    void Release() { m_isPressing = false; }
    bool isPreparing() const { return m_alreadyPreparing; }

    Variables::StringReference m_videoPath;
    engine::Ref<SaveVideoToGalaryOnClick> m_galarySave;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFailed(engine::VideoPlayer& player);
    engine::Routine WaitAndPlay();

    engine::Ref<engine::VideoPlayer> m_videoPlayer;
    engine::Ref<engine::RawImage> m_rawImage;
    bool m_isPressing = false;
    bool m_alreadyPreparing = false;
};

/// Keeps the music silent while the capture button is held, and otherwise exactly while a video plays
/// back, so that neither the recording nor the playback has the music over it.
class MuteMusicDuringVideo final : public engine::Component {
public:
    static void Describe(engine::Type<MuteMusicDuringVideo>& type);

    engine::Ref<engine::AudioSource> m_audioSource;  ///< The music.
    engine::Ref<PhotoButtonManager> m_photoButtonManager;
    engine::Ref<VideoPlayback> m_videoPlayback;

private:
    void OnUpdate() override;
};

/// Records the rendered scene, which the scene texture on its object holds (the photo and the microgames' worlds), with
/// the microphone's sound, and plays it back; saves it to the video gallery with its thumbnail and
/// metadata.
class TextureToVideo final : public engine::Component {
public:
    static void Describe(engine::Type<TextureToVideo>& type);
    static constexpr int VIDEO_MAX_WIDTH = 360;
    static constexpr int VIDEO_MAX_HEIGHT = 640;
    static constexpr int kFrameRate = 30;
    static constexpr int kBitRate = 5909760;
    static constexpr int kKeyFrameSeconds = 3;

    void StartRecording();
    void StopRecording();
    void StartMic();
    void StopMic();
    /// Moves the recording into the videos folder and writes its record; false, with nothing written, when the move
    /// fails.
    bool SaveVideo(const std::string& path);
    bool IsRecording() const { return static_cast<bool>(videoRecorder); }

    engine::Ref<SelfieHUDStateManager> hudManager;
    Variables::StringField m_videoPath;
    Variables::StringField m_thumbnailPath;
    Variables::StringField m_videoMetadataPath;
    engine::Ref<VideoPlayback> m_playback;
    Quillstep::VideoMetadata m_videoMetadata;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnSampleBuffer(std::span<const float> samples);
    void OnVideo(std::string path);

    engine::Ref<engine::VideoRecorder> videoRecorder;
    engine::Ref<Variables::SceneToTexture> m_sceneTexture;  ///< On the same object; what the video shows.
    bool listening = false;
};

/// Saves the played-back video to the gallery; leaving without saving deletes it and its thumbnail.
class SaveVideoToGalaryOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<SaveVideoToGalaryOnClick>& type);
    void SetPath(const std::string& path) { m_tempVideoPath = path; }

    engine::Ref<TextureToVideo> m_saveVideoCallback;
    engine::Ref<engine::SceneObject> m_saveAudioFXButton;
    Variables::StringField m_thumbnailPath;
    engine::Ref<engine::Sprite> m_galleryFullSprite;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    void OnClick();

    std::string m_tempVideoPath;
    engine::Ref<engine::Button> m_button;
    bool m_hasBeenSaved = false;
};

}  // namespace Selfie
