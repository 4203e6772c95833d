#pragma once

#include <string>

namespace Pavo {

/// How a game's loader screens meet a failed load, and how long they rest at 100% before they move on.
struct LoaderPacing {
    struct Rest {
        int frames;
        bool onlyWithClip = false;  ///< A loader without a clip of its own moves on at once.
    };

    int retries = 0;         ///< Tries a failed load again this many times; then the loader gives up.
    float retryDelayMs = 0;  ///< 0: at once, in the frame that saw the failure.
    Rest afterGroups{10};    ///< For a loader that ends with content groups.
    Rest afterBundles{30};   ///< For one that fetches bundles and their scenes, and then groups.
    /// A content-groups loader spends a step on each of its stages, the urls manifest, the groups and what it waits
    /// for after them, even when all are in. Otherwise it passes those that are in within one step.
    bool stepsEachStage = false;
};

/// What differs between the games in how they load their files.
struct LoaderTraits {
    std::string manifestPath = "Config/urls";
    /// The manifest is itself the table of groups, which list their atlas pages; unloading frees only textures.
    bool hasFlatManifest = false;
    /// Each file holds a reference to the bundle that it names. Otherwise all come from the manager's `SourceBundle`.
    bool entriesNameTheirBundle = false;
    bool reportsUnknownGroups = false;  ///< In `CheckBundlesLoaded`.
    bool weighsPhases = false;          ///< Progress gives the groups' files 30% and their atlas pages 70%.
    /// A loader screen asks for its groups by itself. Otherwise it only starts the manifest.
    bool screenRequestsGroups = true;
    LoaderPacing pacing;
};

}  // namespace Pavo
