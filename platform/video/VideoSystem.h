#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

namespace engine {

class VideoPlayer;
class VideoRecorder;

/// Gives players and recorders their place in the frame. Games use `VideoPlayer` and `VideoRecorder`.
class VideoSystem final : public Service {
public:
    VideoSystem();
    ~VideoSystem() override;

    /// Runs a player until it closes its video.
    void Watch(VideoPlayer& player);
    VideoRecorder& Adopt(std::unique_ptr<VideoRecorder> recorder);
    /// The recordings that this game's recorders have handed over, which a video's URL may name until the clean-up.
    void NoteRecording(std::string path) { recordings.push_back(std::move(path)); }
    const std::vector<std::string>& Recordings() const { return recordings; }

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

private:
    void StepPlayers();
    void StepRecorders();
    void UpdateTextures();
    void CapturePictures();

    std::vector<Ref<VideoPlayer>> players;
    std::vector<std::unique_ptr<VideoRecorder>> recorders;
    std::vector<std::string> recordings;
};

}  // namespace engine
