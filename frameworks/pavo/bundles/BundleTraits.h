#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"

namespace Pavo {

/// A kind of content that has a bundle, or a family of bundles. The framework loads from three kinds itself; a game
/// names its other kinds in its own folder, each by a name of its own:
///
///     inline constexpr Pavo::AssetType TRACK{"TRACK"};
class AssetType {
public:
    static const AssetType INIT;         ///< Holds the urls manifest.
    static const AssetType COMMON;       ///< Holds the sounds that name no bundle of their own.
    static const AssetType GAME_COMMON;  ///< Holds the templates of the effects.

    constexpr explicit AssetType(std::string_view name) : m_name(name) {}
    constexpr std::string_view name() const { return m_name; }
    constexpr bool operator==(const AssetType&) const = default;

private:
    std::string_view m_name;
};

inline constexpr AssetType AssetType::INIT{"INIT"};
inline constexpr AssetType AssetType::COMMON{"COMMON"};
inline constexpr AssetType AssetType::GAME_COMMON{"GAME_COMMON"};

/// The bundle of a kind: a name, a pattern with "{0}", or a prefix that a vehicle's id follows.
struct BundleName {
    BundleName() = default;
    BundleName(const char* pattern) : pattern(pattern) {}
    BundleName(std::string pattern, std::function<std::string()> part = {})
        : pattern(std::move(pattern)), part(std::move(part)) {}

    std::string pattern;
    /// What "{0}" stands for in the name of the current one, such as the level being played. Without it, the name is
    /// the pattern itself.
    std::function<std::string()> part;
};

/// The vehicles that some bundle names depend on. A game that has vehicles fills it in.
struct BundleChoices {
    std::string racerId;
    std::vector<std::string> racerIds;
};

/// What differs between the games in their bundle layer.
struct BundleTraits {
    /// The layout of the games that fetch a failed download again, stop one that is let go of, and list the bundles
    /// and their references in their reports.
    static BundleTraits Retrying(engine::OrderedMap<AssetType, BundleName> names);

    engine::OrderedMap<AssetType, BundleName> names;

    int maxWebRetries = 0;  ///< Further requests after a download's first has failed.
    bool unloadAbortsDownload = false;
    bool lookUpAdopts = false;          ///< Looking a bundle up also finds one that somebody else loaded.
    bool logsFailureWhenPolled = true;  ///< By `IsDone`, as an error; a scene load then gives no warning of its own.
    bool listsReferenceCounts = false;
    bool listsEngineBundles = false;
};

}  // namespace Pavo
