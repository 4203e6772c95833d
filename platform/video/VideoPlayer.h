#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoClip.h"

namespace engine {

class AudioSource;
class PictureStream;
class Renderer;
class Voice;

/// Plays a clip or a file into a texture, with its sound. It runs on unscaled time, whether or not anything is drawn,
/// and holds its last picture at the end. Its events are raised at the start of a frame, never inside a call.
///
///     player->SetClip(intro);
///     player->onEnded.Add(this, &Splash::Close);
///     player->Play();
///     image->texture = player->texture();
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Type<VideoPlayer>& type);

    /// The video is the clip or the URL, whichever was set last. Setting either stops the player.
    Ref<VideoClip> clip() const { return sourceClip; }
    void SetClip(Ref<VideoClip> clip);
    /// A file's path, with or without "file://".
    const std::string& url() const { return sourceUrl; }
    void SetUrl(std::string url);

    /// Begins to open the video. It ends in `onPrepared`, or in a logged error and `onFailed`.
    void Prepare();
    bool IsPrepared() const { return prepared; }

    /// Prepares first if need be. After the end it starts again from the beginning.
    void Play();
    void Pause();
    /// Rewinds, and closes the video. Disabling the player does the same.
    void Stop();
    /// From when it is both prepared and told to play, until the end.
    bool IsPlaying() const { return prepared && state != State::Held; }

    /// In seconds; `length()` after the end.
    double time() const { return position; }
    void SetTime(double seconds);
    /// The picture that shows, from 0; -1 until it is prepared.
    std::int64_t frame() const;
    void SetFrame(std::int64_t frame);

    // Known at once for a clip. For a URL they are 0 until it is prepared.
    int width() const { return video.width; }
    int height() const { return video.height; }
    double length() const { return video.length; }
    std::int64_t frameCount() const { return video.frameCount; }
    double frameRate() const { return video.frameRate(); }

    /// Where the picture is: `targetTexture`, or else a texture of the player's own that takes the video's size.
    Ref<Texture> texture();
    /// Brings the texture up to date. Drawing does that by itself; this is for code that reads the pixels.
    void UpdateTexture();

    /// Mutes one of the video's sound tracks, counted from 0. All of them play by default.
    void SetTrackMuted(int track, bool muted);

    bool playOnAwake = true;  ///< Plays whenever it is enabled with a video.
    bool loop = false;
    bool mute = false;
    /// Its sound is heard in full while the listener's volume silences the rest of the game.
    bool ignoreListenerVolume = false;
    Ref<RenderTarget> targetTexture;  ///< May be absent. The picture is stretched over it, unless it keeps its shape.
    /// The picture keeps its shape in `targetTexture`: all of it shows, as large as it fits, between clear bars.
    bool preserveAspect = false;
    Ref<Renderer> targetRenderer;  ///< May be absent. Its material gets the picture as its main texture.
    Ref<AudioSource> audioSource;  ///< May be absent. Its volume, mute, place and group apply to the sound.

    Event<VideoPlayer&> onPrepared;
    Event<VideoPlayer&> onStarted;  ///< Playing has begun or resumed.
    Event<VideoPlayer&> onEnded;    ///< Once for each time that the end is reached.
    Event<VideoPlayer&> onFailed;

private:
    friend class VideoSystem;

    enum class State { Held, Starting, Running };

    /// What a texture was last asked to show.
    struct Shown {
        std::int64_t frame = -1;
        Ref<Texture> texture;
        bool operator==(const Shown&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Step(double seconds);
    void FinishPreparing();
    void Run(double seconds);
    void Fail(const std::string& reason);
    void ShowDecodedPicture();
    /// The size at which the picture is drawn into `texture`.
    std::pair<int, int> PictureSizeIn(const Texture& texture) const;
    void RestartSound();
    void UpdateSound();
    std::string videoName() const;

    Ref<VideoClip> sourceClip;
    std::string sourceUrl;
    VideoFile video;
    std::unique_ptr<PictureStream> stream;
    bool prepared = false;
    State state = State::Held;
    double position = 0;
    Shown shown;
    Ref<RenderTarget> ownTexture;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<int> mutedTracks;
};

}  // namespace engine
