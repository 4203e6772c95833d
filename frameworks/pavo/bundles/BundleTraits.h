#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Pavo {

/// The kinds of content that have a bundle, or a family of bundles. Each game uses some of them.
enum class AssetType {
    INIT,
    COMMON,
    GAME_COMMON,
    PROTOTYPE,
    GAME_ASSETS,
    GAME_SCENE,
    GAME_CHARACTERS,
    BOARD_ASSETS,
    BOARD_COMMON_ASSETS,
    BOARD_SCENE,
    PRELOAD,
    UI_KART,
    GAME_KART,
    TRACK,
    GAME_AREA,
    UI_METAMAP,
};

/// What is being played, as far as bundle names depend on it. A game fills in what it has.
struct BundleChoices {
    int minigameId = 0;
    int boardSelected = 0;    ///< Counts `boardBundleIds` from 1.
    std::vector<int> avatar;  ///< For each player; counts `characterNames` from 1.
    std::vector<std::string> boardBundleIds;
    std::vector<std::string> characterNames;

    std::string track;
    std::string racerId;
    std::vector<std::string> racerIds;
};

/// What differs between the games in their bundle layer.
struct BundleTraits {
    /// The layout of the games that fetch a failed download again, stop one that is let go of, and list the bundles
    /// and their references in their reports.
    static BundleTraits Retrying(engine::OrderedMap<AssetType, std::string> names);

    /// A name, a pattern with "{0}", or a prefix that a vehicle's id follows. `INIT` holds the urls manifest.
    engine::OrderedMap<AssetType, std::string> names;

    int maxWebRetries = 0;  ///< Further requests after a download's first has failed.
    bool unloadAbortsDownload = false;
    bool lookUpAdopts = false;          ///< Looking a bundle up also finds one that somebody else loaded.
    bool logsFailureWhenPolled = true;  ///< By `IsDone`, as an error; a scene load then gives no warning of its own.
    bool listsReferenceCounts = false;
    bool listsEngineBundles = false;
};

}  // namespace Pavo
