#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/BundleVersion.h"

namespace engine {

/// Downloaded bundles on the disk, as "<name up to its first dot>/<version>/__data", with an "__info" beside it that is
/// rewritten at each use. A version appears only once it is complete and valid, and goes when it is found damaged.
///
/// The limit never refuses a download: it only makes `SpaceFree` 0, on which the cache's manager removes bundles.
struct BundleCache {
    static constexpr std::string_view kDataFile = "__data";
    static constexpr std::string_view kInfoFile = "__info";

    static std::string Folder();
    /// Starts opening the cache off the main thread, unless it is open: what killed downloads left in it is deleted,
    /// and the rest is measured. Its first use opens it otherwise, and what asks about its space first waits for that.
    static void Open();
    /// Where every version of a bundle is or would be. Empty for a name that would leave the cache.
    static std::string FolderOf(std::string_view bundle);
    /// Where that version's data is or would be. Empty for a name that would leave the cache.
    static std::string PathOf(std::string_view bundle, const BundleVersion& version);
    static bool Contains(std::string_view bundle, const BundleVersion& version);

    // In bytes. What the cache occupies is measured when it opens, and again wherever the engine changes it, or when
    // something else has deleted it or a bundle's folder in it, so asking costs nothing; a file that something else
    // puts inside a bundle's folder counts from the next change to that bundle.
    static std::int64_t SpaceOccupied();
    static std::int64_t SpaceFree();  ///< Never below 0.
    static std::int64_t MaxSpace();
    static void SetMaxSpace(std::int64_t bytes);

    /// Both return false when the files cannot be deleted, or while a bundle among them is loaded or being loaded.
    static bool RemoveAllVersions(std::string_view bundle);
    static bool Clear();
};

}  // namespace engine
