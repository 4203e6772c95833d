/*
 * Plays a clip or a URL into a texture and through the audio system's voices. Prepare opens a
 * stream on the source; Step then finishes preparing, starts and runs the video in separate calls,
 * raising events on the way. `position` is the clock that the picture follows and that voices are
 * set to when they start. UpdateTexture requests a picture when the frame or the texture has
 * changed. Stop drops the stream and the position, and a new source always goes through it.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleCache.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/video/VideoSystem.h"
#include "platform/video/codec/PictureStream.h"

namespace engine {
namespace {
/// Sums of frame times, and times worked out from frame numbers, fall just short of where they belong.
constexpr double kTimeTolerance = 1e-6;

namespace fs = std::filesystem;

std::string PathOf(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    return std::string(url.starts_with(kScheme) ? url.substr(kScheme.size()) : url);
}

/// What a video's URL may name on the disk: this game's own files, which are those of its bundles, what it stores in
/// the data folder (a recorded or saved movie), and the recordings that its recorders have made. Links are followed.
struct PlayableFiles {
    std::vector<fs::path> folders;
    std::vector<fs::path> files;

    static PlayableFiles OfThisGame() {
        PlayableFiles playable;
        const auto add = [](std::vector<fs::path>& list, const fs::path& path) {
            std::error_code error;
            if (!path.empty()) list.push_back(fs::weakly_canonical(path, error));
        };
        add(playable.folders, Application::Settings().dataFolder);
        for (const Ref<Bundle>& bundle : Bundle::All()) {
            if (bundle) add(playable.folders, BundleCache::FolderOf(bundle->name()));
        }
        for (const std::string& recording : Use<VideoSystem>().Recordings()) add(playable.files, recording);
        return playable;
    }

    bool Hold(const fs::path& real) const {
        return std::ranges::find(files, real) != files.end() ||
               std::ranges::any_of(folders, [&](const fs::path& folder) { return LiesIn(real, folder); });
    }

    // Compares whole parts of the path, so "/data/game" does not hold "/data/game2/a.mp4". A
    // folder does not lie in itself.
    static bool LiesIn(const fs::path& path, const fs::path& folder) {
        const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
        return inFolder == folder.end() && inPath != path.end();
    }
};

/// What a video's URL may open: a web address, or a plain file of the game. Anything else (a device, a pipe, which
/// could hold the player's thread for ever, a file of the system or of another game) is refused.
MediaSource PlayableSource(const std::string& url, const PlayableFiles& playable) {
    if (url.starts_with("http://") || url.starts_with("https://")) return url;
    const std::string path = PathOf(url);
    // PathOf removes only the file scheme, so any other one still shows here. A relative path is
    // refused too, as it would depend on the working folder.
    if (path.find("://") != std::string::npos || !fs::path(path).is_absolute()) {
        throw std::runtime_error("a video's URL may name only a web address or a file of the game");
    }
    std::error_code error;
    // Resolves links and dots, and fails if the file is missing. The checks below and the returned
    // source use this resolved path, so a link is judged by where it leads.
    const fs::path real = fs::canonical(path, error);
    if (error) throw std::runtime_error("there is no such file");
    if (!fs::is_regular_file(real, error)) throw std::runtime_error("it names no plain file");
    if (!playable.Hold(real)) throw std::runtime_error("it names a file outside the game's bundles and data");
    return real.string();
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Property("clip", &VideoPlayer::clip, &VideoPlayer::SetClip)
        .Property("url", &VideoPlayer::url, &VideoPlayer::SetUrl)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("loop", &VideoPlayer::loop)
        .Field("mute", &VideoPlayer::mute)
        .Field("ignoreListenerVolume", &VideoPlayer::ignoreListenerVolume)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("preserveAspect", &VideoPlayer::preserveAspect)
        .Field("targetRenderer", &VideoPlayer::targetRenderer)
        .Field("audioSource", &VideoPlayer::audioSource)
        .Field("onPrepared", &VideoPlayer::onPrepared)
        .Field("onStarted", &VideoPlayer::onStarted)
        .Field("onEnded", &VideoPlayer::onEnded)
        .Field("onFailed", &VideoPlayer::onFailed)
        .DerivedProperty("time", &VideoPlayer::time, &VideoPlayer::SetTime)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Ref<VideoClip> clip) {
    // The stream belongs to the old source, so it goes first.
    Stop();
    sourceClip = clip;
    if (clip) sourceUrl.clear();
    // A clip's size and length are known at once. For a URL they stay empty until FinishPreparing.
    video = clip ? clip->file() : VideoFile();
}

void VideoPlayer::SetUrl(std::string url) {
    // An empty URL keeps the clip, so setting both properties from saved data does not lose it.
    // Any other URL replaces the clip. Either way playback stops.
    SetClip(url.empty() ? sourceClip : nullptr);
    sourceUrl = std::move(url);
}

void VideoPlayer::Prepare() {
    // A player that has a stream keeps it, so repeated calls do no harm. One that is disabled,
    // inactive or without a source does nothing.
    if (stream || !enabled() || !object().IsActive() || (!sourceClip && sourceUrl.empty())) return;
    // Both functions hold copies and not the player, so they stay valid if its source changes.
    const auto find = sourceClip ? std::function<MediaSource()>([source = video.source] { return source; })
                                 : [url = sourceUrl, playable = PlayableFiles::OfThisGame()] {
                                       return PlayableSource(url, playable);
                                   };
    stream = std::make_unique<PictureStream>(find);
    Use<VideoSystem>().Watch(*this);
}

// Only asks for the start: Step carries it out once the video is prepared. A prepared video that
// stands at its end begins again from 0, while a time set before preparing is kept.
void VideoPlayer::Play() {
    Prepare();
    if (!stream || state != State::Held) return;
    if (prepared && position >= video.length) position = 0;
    state = State::Starting;
}

// Keeps the stream and the position, so Play can go on from here. It also cancels a start that has
// not yet happened.
void VideoPlayer::Pause() {
    state = State::Held;
    voices.clear();
}

void VideoPlayer::Stop() {
    Pause();
    stream.reset();
    prepared = false;
    position = 0;
    // Forgetting what was shown makes the next UpdateTexture request a picture even for the same
    // frame.
    shown = {};
}

void VideoPlayer::SetTime(double seconds) {
    // The comparison is also false for NaN, which becomes 0 like a negative time.
    position = seconds > 0 ? seconds : 0;
    // Before that the length may be unknown, so FinishPreparing applies the limit later.
    if (prepared) position = std::min(position, video.length);
    if (state == State::Running) RestartSound();
}

std::int64_t VideoPlayer::frame() const {
    if (!prepared) return -1;
    // At 30 frames a second, a position of 0.09999999 is 2.9999997 frames, and the tolerance lifts
    // it over 3. The limit keeps a position at the very end on the last frame, 9 of 10.
    return std::min(Math::ToInt64((position + kTimeTolerance) * frameRate()), frameCount() - 1);
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    if (frameCount() > 0) SetTime(static_cast<double>(std::min(frame, frameCount() - 1)) / frameRate());
}

// The size is raised to at least 1 by 1, because a video has none until it is known. The player's
// own texture is made on first use and follows the video's size; a target texture keeps its own.
Ref<Texture> VideoPlayer::texture() {
    if (targetTexture) return targetTexture;
    const int columns = std::max(width(), 1);
    const int rows = std::max(height(), 1);
    if (!ownTexture) ownTexture = RenderTarget::Create(columns, rows);
    if (ownTexture->width() != columns || ownTexture->height() != rows) ownTexture->Resize(columns, rows);
    return ownTexture;
}

void VideoPlayer::UpdateTexture() {
    if (!prepared || !stream->IsReady()) return;
    // This picture was requested for the texture in `shown`, so it must be delivered before
    // `shown` is replaced.
    ShowDecodedPicture();
    const Shown wanted{frame(), texture()};
    // Stores the new request and compares it with the old one in one go. The same frame in the
    // same texture needs no decoding.
    if (wanted == std::exchange(shown, wanted)) return;

    // Aims at the middle so that rounding cannot pick a neighbor: frame 3 at 30 a second is asked
    // for at 0.1167, between 0.1 and 0.1333.
    const double middleOfFrame = (static_cast<double>(shown.frame) + 0.5) / frameRate();
    const auto [columns, rows] = PictureSizeIn(*shown.texture);
    stream->Request(middleOfFrame, columns, rows);
    if (stream->IsReady()) ShowDecodedPicture();
}

// Finds the largest size of the video's shape that fits the texture. A 1600 by 900 video gets 800
// by 450 in a texture of 800 by 800, and 533 by 300 in one of 800 by 300.
std::pair<int, int> VideoPlayer::PictureSizeIn(const Texture& texture) const {
    const int columns = texture.width();
    const int rows = texture.height();
    if (!preserveAspect || width() <= 0 || height() <= 0) return {columns, rows};
    const double aspect = static_cast<double>(width()) / height();
    if (columns <= rows * aspect) return {columns, std::max(1, static_cast<int>(std::lround(columns / aspect)))};
    return {std::max(1, static_cast<int>(std::lround(rows * aspect))), rows};
}

void VideoPlayer::ShowDecodedPicture() {
    std::optional<Bitmap> picture = stream->TakePicture();
    if (!picture || !shown.texture) return;
    const int columns = shown.texture->width();
    const int rows = shown.texture->height();
    // Centers a picture that is smaller than the texture: 450 rows in 800 leave 175 above and
    // below.
    if (preserveAspect && (picture->width() != columns || picture->height() != rows)) {
        Bitmap framed(columns, rows);
        framed.Paste(*picture, (columns - picture->width()) / 2, (rows - picture->height()) / 2);
        framed.SpreadEdgeColors();
        picture = std::move(framed);
    }
    shown.texture->SetBitmap(std::move(*picture));
    // The renderer gets the texture only when there is a picture in it.
    if (targetRenderer) targetRenderer->material().SetMainTexture(shown.texture);
}

void VideoPlayer::SetTrackMuted(int track, bool muted) {
    // Removed first, so that a track is listed once at most.
    std::erase(mutedTracks, track);
    if (muted) mutedTracks.push_back(track);
    UpdateSound();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
    // Only the texture that the player made is destroyed, never the target texture.
    if (ownTexture) Destroy(*ownTexture);
}

// Needs a stream, so it may be called only between Prepare and Stop. A failure is looked for
// before anything else, also while the video runs. The step that starts playback adds no time, so
// the video begins exactly at `position`.
void VideoPlayer::Step(double seconds) {
    if (!prepared && !stream->IsReady()) return;
    if (const std::optional<std::string> reason = stream->failure()) return Fail(*reason);
    if (!prepared) return FinishPreparing();
    if (state == State::Running) return Run(seconds);
    if (state != State::Starting) return;
    state = State::Running;
    RestartSound();
    onStarted.Raise(*this);
}

void VideoPlayer::FinishPreparing() {
    video = stream->file();
    for (const VideoFile::Unplayable& track : video.unplayable) {
        Log::Warning("{}: the video {} plays without its sound track {}: {}", Path(), Strings::Excerpt(videoName()),
                     track.track, track.reason);
    }
    prepared = true;
    position = std::min(position, video.length);
    // Raised last, when the size, length and position are settled, so a handler may seek, play or
    // stop.
    onPrepared.Raise(*this);
}

void VideoPlayer::Run(double seconds) {
    position += seconds;
    // The tolerance ends a video whose summed steps fall just short of its length.
    if (position + kTimeTolerance < video.length) return UpdateSound();
    if (loop) {
        // Keeps the overshoot: at a length of 10, 10.02 goes on from 0.02. Without the maximum,
        // 9.9999995 would stay where it is and not wrap to 0. A length of 0 gives NaN, which
        // SetTime turns into 0.
        SetTime(std::fmod(std::max(position, video.length), video.length));
    } else {
        position = video.length;
        Pause();
    }
    onEnded.Raise(*this);
}

void VideoPlayer::Fail(const std::string& reason) {
    // Stopping keeps the source, so its name can still be logged. The event comes last, so a
    // handler may set another source.
    Stop();
    Log::Error("{}: cannot play the video {}: {}", Path(), Strings::Excerpt(videoName()), reason);
    onFailed.Raise(*this);
}

void VideoPlayer::RestartSound() {
    voices.clear();
    for (const auto& track : video.soundTracks) {
        // A track without sound gets a null voice, which keeps the voices' indexes equal to the
        // track numbers in `mutedTracks`.
        voices.push_back(track ? Use<AudioSystem>().Play(track, videoName()) : nullptr);
        // Seeks in samples: 1.5 seconds at 48000 a second is 72000.
        if (track) voices.back()->Seek(std::llround(position * track->format.sampleRate));
    }
    UpdateSound();
}

void VideoPlayer::UpdateSound() {
    if (voices.empty()) return;
    const VoiceControls route = audioSource ? audioSource->Controls() : VoiceControls();
    // The picture runs on while the listener is paused, so the sound keeps pace with it in silence.
    const bool isSilenced = mute || (Audio::IsPaused() && !route.ignoresListenerPause);
    for (int track = 0; const auto& voice : voices) {
        // The number must advance for null voices as well, so this stands before the check that
        // skips them.
        const bool isMuted = std::ranges::count(mutedTracks, track++) > 0 || isSilenced;
        if (!voice) continue;
        // The listener's pause is already in the gain, so the voice itself is told to ignore it
        // and runs on.
        voice->controls = {.gain = route.gain * (isMuted ? 0 : 1),
                           .ignoresListenerPause = true,
                           .ignoresListenerVolume = ignoreListenerVolume,
                           .source = route.source,
                           .buses = route.buses,
                           .group = route.group};
    }
}

std::string VideoPlayer::videoName() const { return sourceClip ? sourceClip->name() : sourceUrl; }

}  // namespace engine
