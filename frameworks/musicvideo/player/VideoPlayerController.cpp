/*
 * Runs playback as a cycle of routines and player events. StartVideo waits until the due segment
 * is prepared and activates it; CheckOver answers its end by moving videoIndex on and starting
 * StartVideo again, until EndSong closes the song, directly or through CutShort. Meanwhile
 * OnUpdate turns arriving clips into players, and the segments vector is where both sides meet.
 * isActiveOver holds from the end of one segment to the activation of the next, and keeps pausing,
 * track starts and failure handling off the ended player. The tracks run on across segment changes
 * unless a pause or buffering stops them.
 */
#include "frameworks/musicvideo/player/VideoPlayerController.h"

#include "container/Debug.h"
#include "frameworks/musicvideo/Lists.h"
#include "frameworks/musicvideo/effects/ButtonParticle.h"
#include "frameworks/musicvideo/player/PauseController.h"
#include "frameworks/musicvideo/preload/VideoPreloader.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kEndSoundDelay = 0.8f;
constexpr float kRestartPulseSeconds = 0.35f;
constexpr float kEndSplatTime = 56.5f;
constexpr float kEndSplatFadeDelay = 0.5f;
constexpr float kEndSplatFadeSeconds = 0.2f;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void VideoPlayerController::Describe(Type<VideoPlayerController>& type) {
    using Self = VideoPlayerController;
    // Scenes name these members by the quoted strings, so a rename in C++ must leave the strings
    // as they are. ToggleAudioTrack goes in through two lambdas, since the bare address of an
    // overloaded method would be ambiguous.
    type.Base<CopyComponent>()
        .Field("videoPlayerPrefab", &Self::videoPlayerPrefab)
        .Field("populateButtonClickEvents", &Self::populateButtonClickEvents)
        .Field("populateFullScreenBtn", &Self::populateFullScreenBtn)
        .Field("populateSwitchLinkClickEvents", &Self::populateSwitchLinkClickEvents)
        .Field("gameOverCanvas", &Self::gameOverCanvas)
        .Field("subMenuBackground", &Self::subMenuBackground)
        .Field("hideList", &Self::hideList)
        .Field("faderTween", &Self::faderTween)
        .Alias("faderSKELVA", "faderTween")
        .Field("bufferGO", &Self::bufferGO)
        .Field("pauseController", &Self::pauseController)
        .Field("backupBacker", &Self::backupBacker)
        .Field("iOSSyncFloat", &Self::iOSSyncFloat)
        .Field("audioPadding", &Self::audioPadding)
        .Field("audioTracks", &Self::audioTracks)
        .Field("videoAudioclip", &Self::videoAudioclip)
        .Field("gameOverAudio", &Self::gameOverAudio)
        .Field("restartBtn", &Self::restartBtn)
        .Field("bigSplatButtonParticle", &Self::bigSplatButtonParticle)
        .Field("bigSplatBGGO", &Self::bigSplatBGGO)
        .Field("autoPlay", &Self::autoPlay)
        .Method("StartFirstVideo", &Self::StartFirstVideo)
        .Method("ChangeSubVideoManually", &Self::ChangeSubVideoManually)
        .Method("PlayAllAudioSources", &Self::PlayAllAudioSources)
        .Method("PauseAllAudioSources", &Self::PauseAllAudioSources)
        .Method("ToggleAudioTrack", [](Self& self) { self.ToggleAudioTrack(); })
        .Method("ToggleAudioTrack", [](Self& self, int index) { self.ToggleAudioTrack(index); });
}

void VideoPlayerController::OnStart() {
    // The copy gives positions in hideList, and at() throws on one out of range. The buttons stay
    // in hideList too, so EndSong hides them with the rest.
    for (const int place : copy().mainButtons) mainUIList.push_back(hideList.at(place));
    SetAllActive(mainUIList, false);
    CreateAudioSources();
    CreateDuePlayers();
    if (autoPlay || !copy().obeysAutoPlay) StartFirstVideo();
}

void VideoPlayerController::OnUpdate() {
    if (copy().hasEndSplat) WatchForEndSplat();
    CreateDuePlayers();
}

// Segments.

int VideoPlayerController::SegmentCount() const { return std::ssize(VideoPreloader::Instance(copy()).GetVideoList()); }

void VideoPlayerController::CreateDuePlayers() {
    const auto& clips = VideoPreloader::Instance(copy()).GetVideos();
    // The listed names cap the count, as further clips can be queued through VideoPreloader::Add:
    // with 3 names listed and 4 clips in, 3 players are made.
    const std::size_t due = std::min<std::size_t>(clips.size(), SegmentCount());
    while (segments.size() < due) CreateNewVideoPlayer(clips[segments.size()]);
}

void VideoPlayerController::CreateNewVideoPlayer(Ref<VideoClip> clip) {
    // It counts as failed until it is whole, so that a broken template ends the song and is not cloned in every frame.
    const std::size_t index = segments.size();
    segments.push_back({.hasFailed = true});

    SceneObject& holder = Clone(*videoPlayerPrefab, {transform(), Vec3::Zero, Quat::Identity});
    VideoPlayer& player = holder.RequireComponent<VideoPlayer>();
    player.SetClip(clip);
    GenerateRenderTexture& surface = holder.AddComponent<GenerateRenderTexture>();

    populateButtonClickEvents->PopulateOnClickEvent(surface.toggleUV());
    populateFullScreenBtn->PopulateOnClickEvent(surface.toggleUV());
    if (copy().wiresSwitchLinks) {
        for (const auto& link : populateSwitchLinkClickEvents) link->PopulateOnClickEvent(surface.toggleUV());
    }

    player.onPrepared.Add(this, [this](VideoPlayer& ready) { LogProgress(ready, "yellow", "is prepared!"); });
    player.onEnded.Add(this, &VideoPlayerController::CheckOver);
    // The handler keeps the index and not a reference, because the vector may move its elements as
    // it grows. The failure of a segment that is not playing is only noted here; IsSegmentLost
    // reports it when its turn comes.
    player.onFailed.Add(this, [this, index] {
        segments[index].hasFailed = true;
        if (segments[index].surface == active && !isActiveOver) StartRoutine(CutShort());
    });
    player.Prepare();
    segments[index] = {surface};
}

void VideoPlayerController::StartFirstVideo() {
    // A second StartVideo would run beside the first and share its videoIndex, so the flag is set
    // in the same step that tests it.
    if (!std::exchange(hasBegun, true)) StartRoutine(StartVideo());
}

Routine VideoPlayerController::StartVideo() {
    co_await WaitForSegment();
    SetBuffering(false);
    if (copy().waitsOutShortfall) {
        // The shortfall is a running total: if the first segment ends 2 frames short and the
        // second 3, the third waits 5 fixed steps.
        for (int step = 0; step < frameBuffer; ++step) co_await NextFixedStep();
    }
    while (isPaused) co_await NextFrame();
    // Tested after the last wait, since the segment can still fail while the shortfall runs or the
    // song is paused. From here to the activation nothing waits.
    if (IsSegmentLost()) {
        co_await CutShort();
        co_return;
    }

    if (videoIndex == 0) OpenSong();
    Activate(*segments[videoIndex].surface);
    // Taken before the wait, since StartTracks may last iOSSyncFloat seconds and the active
    // segment can change meanwhile.
    const Ref<VideoPlayer> player = active->videoPlayer();
    co_await StartTracks();
    LogProgress(*player, "green", "is playing.");
}

// Waits in two stages, first for the segment's entry, which comes with its clip, and then for its
// player to be prepared. It also returns when the segment is lost, so the caller has to ask
// IsSegmentLost before using it.
Routine VideoPlayerController::WaitForSegment() {
    if (!HasIndex(segments, videoIndex)) {
        while (!HasIndex(segments, videoIndex)) {
            if (IsSegmentLost()) co_return;
            if (videoIndex > 0) SetBuffering(true);
            co_await NextFrame();
        }
        // Reached only if the clip itself was late; a wait for mere preparation leaves the ended
        // segment alone.
        if (active) active->Release();
    }
    while (!IsSegmentLost() && !segments[videoIndex].surface->videoPlayer().IsPrepared()) {
        LogProgress(segments[videoIndex].surface->videoPlayer(), "red", "is preparing.");
        if (videoIndex > 0) SetBuffering(true);
        co_await NextFrame();
    }
}

bool VideoPlayerController::IsSegmentLost() const {
    if (HasIndex(segments, videoIndex)) return segments[videoIndex].hasFailed;
    const VideoPreloader& preloader = VideoPreloader::Instance(copy());
    // Clips close ranks after a failed load: of 3 listed with the second failed, 2 arrive, so
    // segments 0 and 1 can play and segment 2 is lost. The test of the clips matters when the last
    // one is in but OnUpdate has not made its player yet.
    return preloader.GetStandingBy() && !HasIndex(preloader.GetVideos(), videoIndex);
}

void VideoPlayerController::OpenSong() {
    SetAllActive(mainUIList, true);
    ToggleAudioTrack(activeAudio);
    faderTween->Play();
    backupBacker->SetActive(true);
}

void VideoPlayerController::AlignAngle(ToggleUV& angles) const {
    // The first segment has had every tap, so it holds the angle that the child chose.
    const int chosen = segments.front().surface->toggleUV().GetCurrentIndex();
    const bool isApart = angles.GetCurrentIndex() != chosen;
    const Alignment rule = copy().alignment;
    // Jump moves the picture even if the angles agree, the other two rules only if they differ.
    if (rule == Alignment::Jump || (rule == Alignment::JumpIfApart && isApart)) angles.SlideToTargetRect(chosen);
    if (rule == Alignment::StepIfApart && isApart) angles.SlideRawImage();
}

void VideoPlayerController::Activate(GenerateRenderTexture& segment) {
    if (active) {
        AlignAngle(segment.toggleUV());
        // Only now does the ended segment's time pass into the total, so that the song time never holds it twice.
        VideoPlayer& ended = active->videoPlayer();
        // With two ended segments of 4 seconds the total is 8, and SongTime reads 9 one second
        // into the third. The time is read before Stop ends that player's run.
        viewedTotal += static_cast<float>(copy().followsPlayerClock ? ended.time() : ended.length());
        ended.Stop();
    }
    active = segment;
    isActiveOver = false;
    segment.ToggleRawImageEnabledState(true);
    if (copy().followsPlayerClock) segment.videoPlayer().SetFrame(0);
    segment.videoPlayer().Play();
}

void VideoPlayerController::SetBuffering(bool buffering) {
    // Returning on an unchanged state lets the wait loops call this in every frame without further
    // effect.
    if (bufferGO->activeSelf() == buffering) return;
    bufferGO->SetActive(buffering);
    for (const Ref<SceneObject>& button : mainUIList) {
        button->RequireComponent<Button>().SetInteractable(!buffering);
        button->SetActive(!buffering);
    }
    // Nothing here starts the tracks again: StartAudio does so once the next segment is active.
    if (buffering) PauseAllAudioSources();
}

void VideoPlayerController::LogProgress(const VideoPlayer& player, std::string_view color,
                                        std::string_view news) const {
    if (copy().logsProgress)
        Debug::Log(
            fmt::format("<color={}>{}</color> {}", color, engine::Strings::Excerpt(player.clip()->name()), news));
}

void VideoPlayerController::SetPaused(bool paused) {
    isPaused = paused;
    if (paused) PauseAllAudioSources();
    // Playing an ended segment would start it again. The next one takes the tracks along when it starts.
    if (!active || isActiveOver) return;
    if (paused) return active->videoPlayer().Pause();
    active->videoPlayer().Play();
    StartAudio();
}

Ref<VideoPlayer> VideoPlayerController::GetActiveVideoPlayer() const {
    return active ? &active->videoPlayer() : nullptr;
}

float VideoPlayerController::SongTime() const { return static_cast<float>(active->videoPlayer().time() + viewedTotal); }

void VideoPlayerController::ChangeSubVideoManually(int position) {
    // The first segment moves along with the current one, because AlignAngle and ToggleAudioTrack
    // read the chosen angle from it. A segment whose player could not be built has no surface and
    // is passed over.
    for (const int index : {0, videoIndex}) {
        if (!HasIndex(segments, index) || !segments[index].surface) continue;
        segments[index].surface->toggleUV().SlideToTargetRect(position);
    }
}

// Tracks.

void VideoPlayerController::CreateAudioSources() {
    if (audioTracks) videoAudioclip = audioTracks->RequireComponent<AudioTracks>().audioTracks;
    for (const Ref<AudioClip>& clip : videoAudioclip) {
        audioSources.push_back(object().AddComponent<AudioSource>([&](AudioSource& source) {
            source.playOnAwake = false;
            source.SetClip(clip);
        }));
    }
}

Routine VideoPlayerController::StartTracks() {
    if (copy().trackStart == TrackStart::WithPicture) {
        active->videoPlayer().onStarted.Add(this, &VideoPlayerController::StartAudio);
        co_return;
    }
    if (copy().trackStart == TrackStart::Synchronised && GetAudioSource() && !GetAudioSource()->IsPlaying()) {
        pauseController->SyncVideoAudio(active->videoPlayer(), audioSources);
        if (Application::Platform() != RuntimePlatform::Android) co_await Seconds(iOSSyncFloat);
    }
    StartAudio();
}

void VideoPlayerController::StartAudio() {
    // StartTracks may come here after a delay in which the song was paused or the segment ended.
    if (isPaused || isActiveOver) return;
    if (const Ref<AudioSource> audible = GetAudioSource(); audible && !audible->IsPlaying()) PlayAllAudioSources();
}

Ref<AudioSource> VideoPlayerController::GetAudioSource() const {
    return HasIndex(audioSources, activeAudio) ? audioSources[activeAudio] : nullptr;
}

void VideoPlayerController::PlayAllAudioSources() {
    // Muted tracks run too, which keeps them in time with the audible one, so a switch needs no
    // seek.
    for (const Ref<AudioSource>& source : audioSources) source->Play();
}

void VideoPlayerController::PauseAllAudioSources() {
    for (const Ref<AudioSource>& source : audioSources) source->Pause();
}

void VideoPlayerController::ToggleAudioTrack() {
    int current = activeAudio;
    // Here the next track is counted from the first segment's angle and not from the audible
    // track, or from 0 before that segment has a surface.
    if (copy().trackChoice == TrackChoice::AfterAngle) {
        const Ref<GenerateRenderTexture> first = segments.empty() ? nullptr : segments.front().surface;
        current = first ? first->toggleUV().GetCurrentIndex() : 0;
    }
    ToggleAudioTrack(NextIndex(current, audioSources.size()));
}

void VideoPlayerController::ToggleAudioTrack(int index) {
    if (!HasIndex(audioSources, index)) return;
    activeAudio = index;
    for (const Ref<AudioSource>& source : audioSources) source->volume = source == audioSources[index] ? 1 : 0;
}

// The end.

void VideoPlayerController::CheckOver(VideoPlayer& player) {
    player.onEnded.Remove(this, &VideoPlayerController::CheckOver);
    isActiveOver = true;
    frameBuffer += static_cast<int>(std::abs(player.frameCount() - player.frame()));
    // SegmentCount counts the listed names and not the clips that arrived, so after a failed load
    // the chain still asks for the next segment and ends in CutShort.
    if (videoIndex >= SegmentCount() - 1) return EndSong();
    ++videoIndex;
    StartRoutine(StartVideo());
}

Routine VideoPlayerController::CutShort() {
    // Set at once, so that a second failure does not start this routine again and SetPaused no
    // longer resumes the player.
    isActiveOver = true;
    while (isPaused) co_await NextFrame();
    Debug::LogError(
        fmt::format("The song ends early: segment {} of {} cannot be played", videoIndex + 1, SegmentCount()));
    PauseAllAudioSources();
    faderTween->Play();  // If the song never began, the fader still covers the menu.
    EndSong();
}

void VideoPlayerController::EndSong() {
    hasEnded = true;
    subMenuBackground->SetActive(true);
    gameOverCanvas->SetActive(true);
    if (copy().celebratesEnd) StartRoutine(DelayGameOverAudio());
    gameOverCanvas->RequireComponent<TweenAnimation>().RestartFromHere();
    subMenuBackground->RequireComponent<TweenAnimation>().RestartFromHere();
    SetAllActive(hideList, false);
}

Routine VideoPlayerController::DelayGameOverAudio() {
    co_await Seconds(kEndSoundDelay);
    gameOverAudio->Play();
    Tween::Tint(restartBtn->RequireComponent<Image>(), Color::White, kRestartPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void VideoPlayerController::WatchForEndSplat() {
    // Goes by the first track's position, which stands still while the tracks are paused and
    // serves whichever track is audible. A song without tracks gets no splat.
    if (playedEndSplat || audioSources.empty() || audioSources.front()->time() < kEndSplatTime) return;
    playedEndSplat = true;
    // The particles start at 56.5 seconds, the fade half a second later, and it is complete at
    // about 57.2.
    Tween::Fade(bigSplatBGGO->RequireComponent<CanvasGroup>(), 1, kEndSplatFadeSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kEndSplatFadeDelay);
    bigSplatButtonParticle->ParticleEffect();
}

}  // namespace MusicVideo
