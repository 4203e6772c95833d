/*
 * Steps the open players and the recorders once a frame, and lets the recorders capture their
 * pictures in the Present phase. Players are only referred to, and leave the list once they have
 * no stream; recorders are owned, and are destroyed when `Conclude` returns true.
 */
#include "platform/video/VideoSystem.h"

#include <algorithm>

#include "platform/audio/codec/Ffmpeg.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoRecorder.h"

namespace engine {

VideoSystem::VideoSystem() {
    // Pictures are decoded for the frames that are drawn, and no others.
    Graphics::beforeDrawing().Add(this, &VideoSystem::UpdateTextures);
}

VideoSystem::~VideoSystem() = default;

void VideoSystem::Watch(VideoPlayer& player) {
    // A player that is opened again while still listed must not be stepped twice a frame.
    if (std::ranges::count(players, Ref(player)) == 0) players.push_back(player);
}

VideoRecorder& VideoSystem::Adopt(std::unique_ptr<VideoRecorder> recorder) {
    return *recorders.emplace_back(std::move(recorder));
}

void VideoSystem::OnPhase(Phase phase) {
    if (phase == Phase::Video) {
        StepRecorders();
        StepPlayers();
    } else if (phase == Phase::Present) {
        CapturePictures();
    }
}

void VideoSystem::StepPlayers() {
    std::erase_if(players, [](const Ref<VideoPlayer>& player) { return !player || !player->stream; });
    // Handlers may open, close and destroy any player.
    for (const Ref<VideoPlayer>& player : std::vector(players)) {
        // Tested again, because the handler of a player earlier in the copy may have closed or
        // destroyed this one.
        if (player && player->stream) Guard(player.Get(), [&] { player->Step(Time::UnscaledDelta()); });
    }
}

void VideoSystem::StepRecorders() {
    // A finished recording's handler may start another.
    for (auto& recorder : std::exchange(recorders, {})) {
        recorder->Advance(Time::UnscaledDelta());
        if (!recorder->Conclude()) recorders.push_back(std::move(recorder));
    }
}

void VideoSystem::UpdateTextures() {
    for (const Ref<VideoPlayer>& player : players) {
        if (player) Guard(player.Get(), [&] { player->UpdateTexture(); });
    }
}

void VideoSystem::CapturePictures() {
    // Counts by index, since a capture draws a camera, and a recorder adopted meanwhile may move
    // the vector's storage.
    for (std::size_t i = 0; i < recorders.size(); ++i) Guard(recorders[i].get(), [&] { recorders[i]->Capture(); });
}

void VideoSystem::CleanUp() {
    for (const Ref<VideoPlayer>& player : std::exchange(players, {})) {
        if (player) player->Stop();
    }
    // Destroying a recorder joins its worker, so this must come before the log is given back.
    recorders.clear();
    recordings.clear();
    GiveBackAvLog();  // No thread of ours decodes or encodes videos now.
}

void VideoSystem::Count(Census& census) const {
    const auto isOpen = [](const Ref<VideoPlayer>& player) { return player && player->stream; };
    // A count of zero adds no entry, so a census after the clean-up equals one taken before any
    // video.
    if (const long open = std::ranges::count_if(players, isOpen)) census["videos"] += open;
    if (!recorders.empty()) census["recordings"] += std::ssize(recorders);
}

}  // namespace engine
