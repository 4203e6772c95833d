/*
 * Drives a launched song the way a player would, by taps, keys and stepped frames, and then reads
 * back what is seen and heard. The scene helpers build on each other: `StartSong` goes through
 * `OpenMainScene` and then waits on the song's clock. The readers ask the live player, one screen
 * pixel or the engine's census, so they need a song that is already running.
 */
#include "frameworks/musicvideo/tests/SongRig.h"

#include <gtest/gtest.h>

#include "frameworks/musicvideo/Register.h"
#include "frameworks/musicvideo/preload/VideoPreloader.h"
#include "frameworks/musicvideo/sample/Footage.h"
#include "frameworks/musicvideo/sample/Song.h"
#include "platform/input/Input.h"
#include "platform/net/Network.h"

namespace MusicVideo {

using namespace engine;

SongRig::SongRig(rig::RigOptions options) : Rig(Register, options) {}

content::Game SongRig::Song(std::string_view copy, int segments) {
    content::Game game("song");
    Sample::BuildSong(game, CopyNamed(copy), segments);
    return game;
}

void SongRig::OpenMainScene() {
    Tap("Play");
    RunUntilScene("HowToPlay");
    // One step lets the rules scene move on by itself; only if "Main" is still absent is there a
    // "Start" to tap.
    Step();
    if (!Scenes::Find("Main")) Tap("Start");
    RunUntilScene("Main");
}

void SongRig::StartSong() {
    OpenMainScene();
    RunUntilSegment(0);
}

void SongRig::RunUntilSegment(int segment) {
    // The comparison is strict: segment 0 needs a song time above 0, so a video that is active but
    // has not advanced does not count.
    RunUntil(
        [&] { return player().GetActiveVideoPlayer() && player().SongTime() > segment * Sample::kSegmentSeconds; });
}

void SongRig::PressSpace() {
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Space});
    // Down and up fall in separate steps, so the game runs a frame with the key held.
    Step();
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::Space});
    Step();
}

void SongRig::HoldDownloads(bool hold) { Use<Network>().virtualLatency = hold ? Math::kInfinity : 0; }

void SongRig::LaunchWithClips(const std::string& url, int clips) {
    // A finite delay lets the clips arrive while the rig runs. The wait is for an exact count, so
    // it must be caught before another clip comes in.
    Use<Network>().virtualLatency = 0.1f;
    LaunchUrl(url);
    RunUntil([&] { return std::ssize(VideoPreloader::Instance().GetVideos()) == clips; });
    HoldDownloads(true);
}

int SongRig::SeenAngle() {
    const Color seen = PixelAt(ScreenPoint(0.2f, 0.72f)).ToColor();
    for (int tile = 0; const Sample::Angle& angle : Sample::kAngles) {
        const Color error = seen - angle.wall;
        // The three channel errors are summed: 0.03 in each makes 0.09 and matches, 0.04 in each
        // makes 0.12 and does not. The first match wins.
        if (std::abs(error.r) + std::abs(error.g) + std::abs(error.b) < 0.1f) return tile;
        ++tile;
    }
    return -1;
}

int SongRig::HeardTrack() {
    const auto& tracks = player().GetAudioSources();
    // A track playing at volume 0 is not heard, though `PlayingTracks` counts it.
    const auto isHeard = [](const Ref<AudioSource>& track) { return track->IsPlaying() && track->volume > 0; };
    return std::ranges::count_if(tracks, isHeard) == 1 ? std::ranges::find_if(tracks, isHeard) - tracks.begin() : -1;
}

int SongRig::PlayingTracks() {
    return std::ranges::count_if(player().GetAudioSources(), [](const auto& track) { return track->IsPlaying(); });
}

long SongRig::OpenDecoders() { return Engine::TakeCensus()["videos"]; }

void SongRig::ExpectTracksInStep(float seconds) {
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(player().GetAudioSources().empty()) << "the song has no tracks to compare";
    for (const Ref<AudioSource>& track : player().GetAudioSources()) {
        EXPECT_NEAR(track->time(), player().SongTime(), seconds);
        EXPECT_EQ(track->timeSamples(), player().GetAudioSource()->timeSamples());
    }
}

}  // namespace MusicVideo
