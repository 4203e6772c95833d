#pragma once

#include <chrono>
#include <filesystem>

#include "platform/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, iOS, tvOS };

/// What the host decides when it starts the engine.
struct EngineSettings {
    std::filesystem::path dataFolder;             ///< Stored settings and save files.
    std::filesystem::path cacheFolder;            ///< Downloaded bundles.
    std::filesystem::path temporaryFolder;        ///< Files that need not outlast a run.
    std::filesystem::path streamingAssetsFolder;  ///< Read-only files that ship with the host app.
    std::filesystem::path galleryFolder;          ///< Stands in for the phone's gallery.

    RuntimePlatform platform = RuntimePlatform::Android;
    int screenWidth = 1280;
    int screenHeight = 720;

    /// Without a window, frames are drawn only when something reads their pixels.
    bool hasWindow = false;
    /// Whether to open the real sound card, camera, microphone and sensors where there are any.
    bool usesRealDevices = false;
    /// Real time and the date follow the frames, and background work finishes on the same frame in every run.
    bool hasVirtualClock = true;
    std::chrono::system_clock::time_point startDate{std::chrono::sys_days{std::chrono::year{2024} / 3 / 15}};
    std::uint64_t seed = 1;
    /// What a game's decoded content (pictures, sounds, meshes, JSON trees, the bytes of its files) may take at once.
    std::size_t contentMemoryBytes = std::size_t{512} << 20;
};

/// The running program, as games see it.
struct Application {
    static const EngineSettings& Settings();
    static void Configure(EngineSettings settings);  ///< The engine's constructor calls it.

    static RuntimePlatform Platform() { return Settings().platform; }
    static bool IsMobile() { return true; }

    /// Asks the host to end the game. The process goes on.
    static void Quit();
    static Event<>& QuitRequested();

    /// Frames a second that the game asks of the host; 0 or less leaves it to the host. The clean-up restores it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Whether the game goes on while the app is in the background; when it does not, the host's frames then do
    /// nothing until the app comes back. On at first; the clean-up turns it on again.
    static bool RunsInBackground();
    static void SetRunsInBackground(bool runs);
};

}  // namespace engine
