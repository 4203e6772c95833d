/*
 * Shows the finished recording as a still, plays it on request, and saves or shares it. OnStart
 * loads the video and begins the spoken praise and save hint, which fall silent once PlayVideo has
 * been called. The recording is deleted when the screen goes.
 */
#include "games/recorder/result/ResultController.h"

#include <string>

#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/Handset.h"
#include "platform/storage/Files.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

constexpr double kFirstStillTime = 3;
constexpr float kPraiseDelay = 0.2f;
constexpr float kSaveHintDelay = 3;
constexpr float kEndCheckSeconds = 1;

/// For a screen that is opened without a recording. It lies beside the app's own assets, if anywhere.
std::string DefaultVideo() { return Application::Settings().dataFolder / "temp_recording.mov"; }

}  // namespace

void ResultController::Describe(Type<ResultController>& type) {
    type.Field("previewPlayer", &ResultController::previewPlayer)
        .Field("playButton", &ResultController::playButton)
        .Field("saveButton", &ResultController::saveButton)
        .Field("saveFeedback", &ResultController::saveFeedback)
        .Field("thumbnailPreviewStillTime", &ResultController::thumbnailPreviewStillTime)
        .Field("turnOnShare", &ResultController::turnOnShare)
        .Method("LoadVideo", &ResultController::LoadVideo)
        .Method("PlayVideo", &ResultController::PlayVideo)
        .Method("SaveVideo", &ResultController::SaveVideo)
        .Method("GoToRecord", &ResultController::GoToRecord);
}

void ResultController::OnStart() {
    saveFeedback->SetActive(false);
    saveButton->object().SetActive(true);
    saveButton->RequireComponent<Animator>().SetEnabled(false);
    // Added before LoadVideo, so that the end of the preparation is not missed.
    previewPlayer->onPrepared.Add(this, &ResultController::OnPlayerPrepareComplete);
    LoadVideo();
    StartRoutine(PlayVO());
}

void ResultController::OnDestroy() { PlayerData::DeleteVideo(); }

void ResultController::LoadVideo() {
    const bool hasRecording = !PlayerData::VideoPath().empty();
    if (!hasRecording && !Files::Exists(DefaultVideo())) return;
    previewPlayer->SetUrl(hasRecording ? PlayerData::VideoPath() : DefaultVideo());
    // Play gets the video loading and Pause keeps it from running on; once prepared, it is moved
    // to second 3 as the still.
    previewPlayer->Play();
    previewPlayer->Pause();
}

void ResultController::OnPlayerPrepareComplete(VideoPlayer& sender) { sender.SetTime(kFirstStillTime); }

Routine ResultController::PlayVO() {
    co_await Seconds(kPraiseDelay);
    if (!playingVideo) SoundManager::Say(Random::Range(Vo::kFirstPraise, Vo::kLastPraise + 1));
    co_await Seconds(kSaveHintDelay);
    saveButton->RequireComponent<Animator>().SetEnabled(true);
    if (!playingVideo) SoundManager::Say(Vo::kSaveHint);
}

void ResultController::PlayVideo() {
    playingVideo = true;
    SoundManager::Hush();
    playButton->object().SetActive(false);
    // The player stands at the still, so it has to be rewound first.
    previewPlayer->SetTime(0);
    previewPlayer->Play();
    StartRoutine(VideoPlaying());
}

Routine ResultController::VideoPlaying() {
    while (previewPlayer->IsPlaying()) co_await Seconds(kEndCheckSeconds);
    // The end is polled once a second, so the still and the play button can return up to a second
    // late.
    previewPlayer->SetTime(thumbnailPreviewStillTime);
    playButton->object().SetActive(true);
}

void ResultController::SaveVideo() {
    const std::string& path = PlayerData::VideoPath();
    if (path.empty()) return;
    // Sharing leaves the button in place for another go. A gallery copy hides it only on success,
    // so a failed one can be tried again.
    if (turnOnShare) {
        Handset::Share(path);
    } else if (Gallery::SaveCopy(path)) {
        saveFeedback->SetActive(true);
        saveButton->object().SetActive(false);
        SoundManager::Say(Vo::kSaved);
    }
}

void ResultController::GoToRecord() {
    SoundManager::PlaySingleSFX(Sfx::kButton);
    PlayerData::OpenRecordFromResults();
}

}  // namespace SigilIDCreator
