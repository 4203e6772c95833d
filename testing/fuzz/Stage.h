#pragma once

#include "testing/fuzz/Samples.h"
#include "testing/rig/Rig.h"

namespace fuzz {

/// The module with every game in it, which one input after another is played on. Errors in its log are expected.
class Stage {
public:
    explicit Stage(const Samples& samples);

    /// Launches a sample whose server answers `path` ("Config.json", "Android/x") with `content`. The launch may fail.
    void Launch(const std::string& sample, const std::string& path = "", std::string_view content = "");
    /// Launches a game of one empty scene.
    void LaunchEmpty();
    /// Random touches, the same each time. Every few inputs, chosen by their content, also get a frame drawn.
    void Play(int frames, std::string_view input);
    /// Throws if the game does not exit.
    void Exit();
    /// In place of `Exit`, when no game was launched.
    void CleanUp();

    const Samples& samples;
    rig::Rig rig;

private:
    void ForgetRecords();

    std::string emptyGameUrl;
};

}  // namespace fuzz
