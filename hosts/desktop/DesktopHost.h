#pragma once

#include <optional>
#include <string>

#include "hosts/desktop/Lobby.h"
#include "hosts/desktop/Samples.h"
#include "module/Module.h"
#include "module/NativeHost.h"
#include "platform/input/SdlInput.h"

namespace desktop {

struct Options {
    std::string game;  ///< A sample's name or a URL. Empty: the picker.
    bool headless = false;
    bool portrait = false;
    int width = 1280;  ///< Of the screen, in pixels. A game held the other way swaps the two.
    int height = 720;
    std::optional<int> frames;  ///< How long to run, not counting the frames of the launch.
    std::string screenshot;
    std::string picture;  ///< Where to write the last frame at the size of the picker's cards.
    std::string dataDir;  ///< Empty: the user's XDG folders.
};

/// Stands in for the phone app: it launches games, answers the module's calls, and prints each of them.
class DesktopHost final : public orvant::NativeHost {
public:
    DesktopHost(Options options, Samples samples);

    /// Returns the process's exit status.
    int Run();

    void OnCall(const orvant::HostCall& call) override;

private:
    void RunFrame();
    void Launch(const std::string& nameOrUrl);
    void OnLaunchError(const std::string& error);
    void PumpEvents();
    void OnEscape();
    void ShowPicker();

    Options options;
    Samples samples;
    orvant::Module module;
    engine::Ref<Lobby> lobby;
    engine::SdlInput input;
    std::string launchErrors;
    bool isClosing = false;
};

}  // namespace desktop
