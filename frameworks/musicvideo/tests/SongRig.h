#pragma once

#include "frameworks/musicvideo/player/VideoPlayerController.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"

namespace MusicVideo {

/// A rig that knows the sample's songs.
class SongRig : public rig::Rig {
public:
    explicit SongRig(rig::RigOptions options = {});

    /// A sample to change before it is launched.
    static content::Game Song(std::string_view copy, int segments = 3);

    /// Taps through the landing scene, and the rules if they show.
    void OpenMainScene();
    /// The same, and runs until the first segment plays.
    void StartSong();
    /// Counted from 0.
    void RunUntilSegment(int segment);
    void PressSpace();

    /// From now on no clip arrives, or each does at once.
    void HoldDownloads(bool hold);
    /// Launches with only so many clips in.
    void LaunchWithClips(const std::string& url, int clips);

    VideoPlayerController& player() { return Find<VideoPlayerController>(); }
    /// The tile that is on the screen, by its colour; -1 if there is none.
    int SeenAngle();
    /// -1 unless exactly one is heard.
    int HeardTrack();
    int PlayingTracks();
    long OpenDecoders();
    /// Every track is within `seconds` of the song time.
    void ExpectTracksInStep(float seconds);
};

}  // namespace MusicVideo
