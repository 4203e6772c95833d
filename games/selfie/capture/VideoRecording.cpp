/*
 * Turns a press on the capture button into a photo or a short video, and carries the video on to
 * playback and the gallery. PhotoButtonManager times the press; a hold starts and stops
 * TextureToVideo, whose recorder hands the finished file to OnVideo and so to VideoPlayback.
 * VideoPlayback tells SaveVideoToGalaryOnClick which file is on show, and a click there comes back
 * to TextureToVideo::SaveVideo. The thumbnail's path travels separately, through the
 * m_thumbnailPath fields, so each step must write it before the next one reads it.
 */
#include "games/selfie/capture/VideoRecording.h"

#include <algorithm>
#include <cmath>

#include "container/Debug.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/variables/rendering/RenderBindings.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/devices/Microphone.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace Selfie {
namespace {

using Quillstep::ARSaveUtility;
using HUDState = SelfieHUDStateManager::HUDState;

// A field without a variable drops the text silently, and ReadText then gives an empty string,
// which OnDisable of the save button takes as no file.
void WriteText(const Variables::StringField& field, const std::string& text) {
    if (const auto variable = field.Variable()) variable->SetValue(text);
}
std::string ReadText(const Variables::StringField& field) {
    const auto variable = field.Variable();
    return variable ? variable->Value() : std::string();
}

}  // namespace

engine::Vec2 VideoSizeFor(int screenWidth, int screenHeight) {
    float width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    // The side that exceeds its limit by the larger ratio sets the scale for both. A screen of
    // 1080 by 2400 gives 2400 / 640 = 3.75 and 1080 / 360 = 3, so 3.75 wins and the video is 288
    // by 640. A screen of 300 by 600 stays below 1 on both sides and keeps its size.
    const float factor = std::max(height / TextureToVideo::VIDEO_MAX_HEIGHT, width / TextureToVideo::VIDEO_MAX_WIDTH);
    if (factor > 1) {
        // Rounding down keeps both sides whole without passing the limit.
        width = std::floor(width / factor);
        height = std::floor(height / factor);
    }
    return {width, height};
}

void SelfieHUDStateManager::Describe(engine::Type<SelfieHUDStateManager>& type) {
    type.Field("hudState", &SelfieHUDStateManager::hudState);
}

void PhotoButtonManager::Describe(engine::Type<PhotoButtonManager>& type) {
    type.Field("m_thumbnailPath", &PhotoButtonManager::m_thumbnailPath)
        .Field("m_cameras", &PhotoButtonManager::m_cameras)
        .Field("m_texture", &PhotoButtonManager::m_texture)
        .Field("m_videoRecorder", &PhotoButtonManager::m_videoRecorder)
        .Field("m_recordingBar", &PhotoButtonManager::m_recordingBar)
        .Field("m_tutorialDirector", &PhotoButtonManager::m_tutorialDirector)
        .Field("m_shutterSFX", &PhotoButtonManager::m_shutterSFX)
        .Field("m_videoSFX", &PhotoButtonManager::m_videoSFX)
        .Field("m_SFXsource", &PhotoButtonManager::m_SFXsource)
        .Field("onTakePicture", &PhotoButtonManager::onTakePicture)
        .Method("Press", &PhotoButtonManager::Press)
        .Method("Release", &PhotoButtonManager::Release);
}

void PhotoButtonManager::Press() {
    // Set before the routine starts: its loop tests the flag first, and would otherwise end with
    // no time held and count as a tap.
    m_isPressing = true;
    StartRoutine(PressRoutine());
}

engine::Routine PhotoButtonManager::PressRoutine() {
    float held = 0;
    bool recording = false;
    while (m_isPressing && held < MAX_RECORD_TIME) {
        co_await engine::NextFrame();
        held += engine::Time::Delta();
        if (held <= TIME_BEFORE_RECORD) continue;
        // The exchange lets OnHold run once per press, on the first frame past the threshold.
        if (!std::exchange(recording, true)) OnHold();
        // Tested after OnHold, so that a long frame which passes the threshold and also sees the
        // release, or the 5 s limit, still starts and stops the recording as a pair.
        if (!m_isPressing || held >= MAX_RECORD_TIME) {
            m_isPressing = false;  // As if the button had been released.
            AfterHold();
            co_return;
        }
        if (m_recordingBar) m_recordingBar->fillAmount = held / MAX_RECORD_TIME;
    }
    if (recording) {
        AfterHold();
        co_return;
    }
    if (held < TIME_BEFORE_RECORD) {
        m_takePicture = true;
        PlayOnce(m_shutterSFX);
        onTakePicture.Raise();
    }
}

void PhotoButtonManager::PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
    if (m_SFXsource && clip) m_SFXsource->PlayOneShot(clip);
}

// Switches the bar's parent, not the bar itself, so that whatever surrounds the fill appears and
// disappears with it.
void PhotoButtonManager::ShowBar(bool shown) {
    if (m_recordingBar && m_recordingBar->transform().parent())
        m_recordingBar->transform().parent()->object().SetActive(shown);
}

// Starts the video first, then takes a still of the cameras as its thumbnail. The still goes to
// the temporary folder, and its path is published for the save button, which later moves or
// deletes it.
void PhotoButtonManager::OnHold() {
    if (m_tutorialDirector) m_tutorialDirector->StopPlayback();
    if (m_videoRecorder) m_videoRecorder->StartRecording();
    const engine::Ref<engine::Texture> texture = m_texture.Value();
    if (m_cameras && texture) {
        m_cameras->CaptureInto(*texture);
        if (const auto saved = ARSaveUtility::SaveTimestampedImageToDirectoryWithThumbnail(
                *texture, ARSaveUtility::GetPathToTempFolder()))
            WriteText(m_thumbnailPath, *saved);
    }
    ShowBar(true);
}

// Ends what OnHold began. StopRecording only asks for the file, which arrives later in
// TextureToVideo::OnVideo, so no video can be expected yet when this returns.
void PhotoButtonManager::AfterHold() {
    if (m_recordingBar) m_recordingBar->fillAmount = 0;
    if (m_videoRecorder) m_videoRecorder->StopRecording();
    // Nothing clears this flag again: tookVideo tells that some hold has ended, not that the last
    // press was one.
    m_takeVideo = true;
    PlayOnce(m_videoSFX);
    ShowBar(false);
}

void MuteMusicDuringVideo::Describe(engine::Type<MuteMusicDuringVideo>& type) {
    type.Field("m_audioSource", &MuteMusicDuringVideo::m_audioSource)
        .Field("m_photoButtonManager", &MuteMusicDuringVideo::m_photoButtonManager)
        .Field("m_videoPlayback", &MuteMusicDuringVideo::m_videoPlayback);
}

// Assigns the mute afresh on each update, so a value set elsewhere lasts only until the next one.
// A press mutes from its start, before it is known to be a hold. For playback the test is whether
// the component is active and enabled, so the music also stays off while a video is being
// prepared.
void MuteMusicDuringVideo::OnUpdate() {
    if (!m_audioSource) return;
    if (m_photoButtonManager && m_photoButtonManager->muteMusic()) {
        m_audioSource->mute = true;
        return;
    }
    m_audioSource->mute = m_videoPlayback && m_videoPlayback->IsActiveAndEnabled();
}

void VideoPlayback::Describe(engine::Type<VideoPlayback>& type) {
    type.Field("m_videoPath", &VideoPlayback::m_videoPath)
        .Field("m_galarySave", &VideoPlayback::m_galarySave)
        .Method("Press", &VideoPlayback::Press)
        .Method("Release", &VideoPlayback::Release);
}

void VideoPlayback::OnCreate() {
    m_videoPlayer = GetComponent<engine::VideoPlayer>();
    m_rawImage = GetComponent<engine::RawImage>();
    if (m_videoPlayer) m_videoPlayer->onFailed.Add(this, &VideoPlayback::OnFailed);
}

// Requests made while another video is being prepared are dropped, not queued. The save button
// learns the path only from a request that is accepted, so it stays in step with the video on
// show.
void VideoPlayback::OnPlayVideo(const std::string& path) {
    if (m_alreadyPreparing || !m_videoPlayer) return;
    Debug::Log("Playing Video: " + engine::Strings::Excerpt(path));
    if (m_galarySave) m_galarySave->SetPath(path);
    m_videoPlayer->playOnAwake = false;
    m_videoPlayer->SetUrl(path);
    if (const engine::Ref<engine::AudioSource> sound = GetComponent<engine::AudioSource>()) {
        sound->volume = 1;
        sound->playOnAwake = false;
        m_videoPlayer->audioSource = sound;
    }
    // Set before Prepare, so that a failure reported from then on finds it set and OnFailed can
    // clear it.
    m_alreadyPreparing = true;
    m_videoPlayer->Prepare();
    Debug::Log("Starting coroutine");
    // On an inactive object the wait is not started here; the flag stays set and OnEnable starts
    // it.
    if (object().IsActive() && enabled()) StartRoutine(WaitAndPlay());
}

void VideoPlayback::OnEnable() {
    if (m_alreadyPreparing) StartRoutine(WaitAndPlay());
}

void VideoPlayback::OnFailed(engine::VideoPlayer&) {
    // A video that cannot be prepared would hold back every later request.
    m_alreadyPreparing = false;
    // Ends WaitAndPlay, which would otherwise go on waiting for a player that never becomes
    // prepared.
    StopAllRoutines();
}

engine::Routine VideoPlayback::WaitAndPlay() {
    Debug::Log("Wait for video to be prepared");
    while (m_videoPlayer && !m_videoPlayer->IsPrepared()) co_await engine::NextFrame();
    if (!m_videoPlayer) co_return;
    Debug::Log("Video is prepared");
    // The player's texture is fetched only after preparation, then shown before playing starts.
    if (m_rawImage) m_rawImage->texture = m_videoPlayer->texture();
    m_videoPlayer->Play();
    // From here a new request is accepted, even while this video is still playing.
    m_alreadyPreparing = false;
}

void VideoPlayback::Press() {
    m_isPressing = true;
    OnPlayVideo(m_videoPath.Value());
}

void TextureToVideo::Describe(engine::Type<TextureToVideo>& type) {
    type.Field("hudManager", &TextureToVideo::hudManager)
        .Field("m_videoPath", &TextureToVideo::m_videoPath)
        .Field("m_thumbnailPath", &TextureToVideo::m_thumbnailPath)
        .Field("m_videoMetadataPath", &TextureToVideo::m_videoMetadataPath)
        .Field("m_playback", &TextureToVideo::m_playback)
        .Method("StartRecording", &TextureToVideo::StartRecording)
        .Method("StopRecording", &TextureToVideo::StopRecording)
        .Method("StartMic", &TextureToVideo::StartMic)
        .Method("StopMic", &TextureToVideo::StopMic);
}

void TextureToVideo::OnCreate() { m_sceneTexture = GetComponent<Variables::SceneToTexture>(); }

void TextureToVideo::OnEnable() { StartMic(); }
void TextureToVideo::OnDisable() { StopMic(); }

// The microphone runs only while the app has the focus.
void TextureToVideo::OnApplicationFocus(bool focused) {
    if (focused) {
        StartMic();
    } else {
        StopMic();
    }
}

// May be called repeatedly: enabling, regaining focus and starting a recording all do so. The
// listening flag keeps the handler from being added twice, which would deliver each buffer twice.
// Without a device the flag stays false, so that a later call can try again.
void TextureToVideo::StartMic() {
    if (listening || engine::Microphone::Devices().empty()) return;
    // The engine hands the microphone's samples over on the main thread, once a frame, so a recording that ends can
    // never take a buffer while it closes.
    engine::Microphone::Heard().Add(this, &TextureToVideo::OnSampleBuffer);
    listening = true;
}

void TextureToVideo::StopMic() {
    // Removes the handler only if StartMic added it, and clears the flag in the same step.
    if (!std::exchange(listening, false)) return;
    engine::Microphone::Heard().Remove(this, &TextureToVideo::OnSampleBuffer);
}

// The handler stays attached between recordings, so samples heard outside one are dropped here.
// The HUD manager is needed too: without it no sound reaches the recorder.
void TextureToVideo::OnSampleBuffer(std::span<const float> samples) {
    if (videoRecorder && hudManager && hudManager->GetState() == HUDState::Recording)
        videoRecorder->AddSamples(samples, 1);
}

void TextureToVideo::StartRecording() {
    if (videoRecorder) return;
    // Tries again here because a microphone may have been absent when the component was enabled.
    StartMic();
    const engine::Vec2 size = VideoSizeFor(engine::Screen::Width(), engine::Screen::Height());
    // Without a microphone the recorder is started with no channels and no sample rate, so the
    // video is made without sound.
    const bool microphone = !engine::Microphone::Devices().empty();
    videoRecorder =
        engine::VideoRecorder::Start(*this, {.width = static_cast<int>(size.x),
                                             .height = static_cast<int>(size.y),
                                             .frameRate = kFrameRate,
                                             .channels = microphone ? 1 : 0,
                                             .sampleRate = microphone ? engine::Audio::OutputSampleRate() : 0,
                                             .bitRate = kBitRate,
                                             .keyFrameSeconds = kKeyFrameSeconds});
    // Each frame of the recording copies the scene's texture, scaled to the video's size.
    if (const engine::Ref<engine::RenderTarget> scene = m_sceneTexture ? m_sceneTexture->GetTexture() : nullptr)
        videoRecorder->RecordTexture(*scene);
    if (hudManager) hudManager->SetState(HUDState::Recording);
}

void TextureToVideo::StopRecording() {
    if (!videoRecorder) return;
    // The member is emptied before the recorder finishes, so IsRecording turns false at once, late
    // samples are ignored, and a new recording may start while this one is being closed.
    std::exchange(videoRecorder, nullptr)->Finish({this, &TextureToVideo::OnVideo});
    if (hudManager) hudManager->SetState(HUDState::Default);
}

void TextureToVideo::OnVideo(std::string path) {
    if (path.empty()) return;  // The recorder has logged why.
    // Puts the recording in the temporary folder under the path that playback and the save button
    // then use; if that fails, nothing is played.
    const std::optional<std::string> kept =
        ARSaveUtility::SaveVideoToDirectory(path, ARSaveUtility::GetPathToTempFolder());
    if (!kept || !m_playback) return;
    // Activated before the request, so that OnPlayVideo finds an active object and can start its
    // own wait.
    m_playback->object().SetActive(true);  // Played back at once, where the child sees it.
    m_playback->OnPlayVideo(*kept);
}

bool TextureToVideo::SaveVideo(const std::string& path) {
    const std::optional<std::string> moved =
        ARSaveUtility::SaveVideoToDirectory(path, ARSaveUtility::GetPathToVideosFolder());
    if (!moved) return false;
    m_videoMetadata.m_videoPath = *moved;
    // The caller must already have moved the thumbnail and written its new path, since the record
    // keeps whatever the variable holds now. OnClick does this before calling.
    m_videoMetadata.m_thumbnailPath = ReadText(m_thumbnailPath);
    const std::optional<std::string> metadata = ARSaveUtility::SaveVideoMetadataToDirectory(m_videoMetadata);
    if (!metadata) {
        // The gallery lists videos by their records: without one the video goes back to where it was recorded.
        try {
            engine::Files::Move(*moved, path);
        } catch (const std::exception& error) {
            Debug::LogError(std::string("The video could not be put back: ") + error.what());
        }
        return false;
    }
    // The paths are published only once both the video and its record are in place; after a
    // failure the variables keep their earlier values.
    WriteText(m_videoPath, *moved);
    WriteText(m_videoMetadataPath, *metadata);
    return true;
}

void SaveVideoToGalaryOnClick::Describe(engine::Type<SaveVideoToGalaryOnClick>& type) {
    type.Field("m_saveVideoCallback", &SaveVideoToGalaryOnClick::m_saveVideoCallback)
        .Field("m_saveAudioFXButton", &SaveVideoToGalaryOnClick::m_saveAudioFXButton)
        .Field("m_thumbnailPath", &SaveVideoToGalaryOnClick::m_thumbnailPath)
        .Field("m_galleryFullSprite", &SaveVideoToGalaryOnClick::m_galleryFullSprite);
}

void SaveVideoToGalaryOnClick::OnCreate() {
    m_button = GetComponent<engine::Button>();
    UpdateState();
}

// Runs again at each enabling, because the gallery may have filled up since the button was last
// shown. A full gallery disables the button and changes its picture.
void SaveVideoToGalaryOnClick::UpdateState() {
    if (!m_button) return;
    const bool full = ARSaveUtility::IsVideoGalleryFull();
    m_button->SetInteractable(!full);
    if (!full) return;
    if (const engine::Ref<engine::Image> image = GetComponent<engine::Image>()) image->sprite = m_galleryFullSprite;
}

void SaveVideoToGalaryOnClick::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &SaveVideoToGalaryOnClick::OnClick);
    if (m_saveAudioFXButton) m_saveAudioFXButton->SetActive(false);
    // Each showing starts as unsaved, so that OnDisable deletes the files unless a click saves
    // them this time.
    m_hasBeenSaved = false;
    UpdateState();
}

void SaveVideoToGalaryOnClick::OnDisable() {
    if (m_button) m_button->onClick.Remove(this, &SaveVideoToGalaryOnClick::OnClick);
    if (m_hasBeenSaved) return;
    // The app empties the temporary folder as it leaves, which may come first.
    for (const std::string& file : {m_tempVideoPath, ReadText(m_thumbnailPath)})
        if (!file.empty() && engine::Files::Exists(file)) ARSaveUtility::DeleteAtDirectory(file);
}

void SaveVideoToGalaryOnClick::OnClick() {
    // Both files move before anything is recorded or reported: a failed move leaves the recording where it was, to be
    // saved again or deleted on leaving.
    const std::string thumbnail = ReadText(m_thumbnailPath);
    const std::optional<std::string> movedThumbnail =
        ARSaveUtility::UpdateImageFilePath(thumbnail, ARSaveUtility::GetPathToVideoThumbnailFolder());
    if (!movedThumbnail) return Debug::LogWarning("The video's thumbnail could not be saved");
    // Written before SaveVideo, which reads it for the video's record.
    WriteText(m_thumbnailPath, *movedThumbnail);
    if (!m_saveVideoCallback || !m_saveVideoCallback->SaveVideo(m_tempVideoPath)) {
        try {
            engine::Files::Move(*movedThumbnail, thumbnail);
            // Restored only after the move back has succeeded. If the move throws, the variable
            // still names the place where the thumbnail really is.
            WriteText(m_thumbnailPath, thumbnail);
        } catch (const std::exception& error) {
            Debug::LogError(std::string("The video's thumbnail could not be put back: ") + error.what());
        }
        return Debug::LogWarning("The video could not be saved");
    }
    AnalyticBuilder::SendSaveToGalleryAnalytic();
    if (m_saveAudioFXButton) m_saveAudioFXButton->SetActive(true);
    // Must be set before the object is hidden. Hiding runs OnDisable, which would otherwise delete
    // the file named by m_thumbnailPath, by now the gallery's own thumbnail.
    m_hasBeenSaved = true;
    object().SetActive(false);
}

}  // namespace Selfie
