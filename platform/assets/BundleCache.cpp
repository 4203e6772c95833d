/*
 * Works out where downloaded bundles lie on the disk, and reports and frees the space they take.
 * Paths are built from the bundle's name and version, while sizes come from CacheSpace. Both ways
 * of deleting first check that no bundle below the folder is in use, then go through TryToDelete,
 * which has the folder measured again.
 */
#include "platform/assets/BundleCache.h"

#include <algorithm>
#include <limits>

#include "platform/assets/BundleLibrary.h"
#include "platform/assets/BundleLoader.h"
#include "platform/assets/CacheSpace.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

struct CacheLimit final : Service {
    std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
};

// Loads under way count as well as loaded bundles, so a folder is also kept while a bundle in it
// is still being loaded.
bool IsInUse(const std::string& folder) {
    const std::string prefix = Files::Join(folder, "");
    return Use<BundleLibrary>().HasFileUnder(prefix) || Use<BundleLoader>().HasFileUnder(prefix);
}

/// `deletion` deletes what lies in `folder`, which is measured again however far it got.
bool TryToDelete(const std::string& folder, FunctionRef<void()> deletion) {
    // Opening deletes leftovers and measures off the main thread, so a deletion must not start
    // before it has ended.
    Use<CacheSpace>().WaitUntilOpen();
    bool deleted = true;
    try {
        deletion();
    } catch (const FileError& error) {
        Log::Warning(error.what());
        deleted = false;
    }
    Use<CacheSpace>().Remeasure(folder);
    return deleted;
}

}  // namespace

std::string BundleCache::Folder() { return Application::Settings().cacheFolder.string(); }

void BundleCache::Open() { Use<CacheSpace>(); }

std::string BundleCache::FolderOf(std::string_view bundle) {
    // Without a dot, find gives npos and the whole name is kept. "ui.hd" and "ui.sd" both give
    // "ui", so they share a folder, and RemoveAllVersions for one covers both.
    const std::string_view folder = bundle.substr(0, bundle.find('.'));
    return Files::StaysInside(bundle) && Files::StaysInside(folder) ? Files::Join(Folder(), folder) : "";
}

std::string BundleCache::PathOf(std::string_view bundle, const BundleVersion& version) {
    const std::string folder = FolderOf(bundle);
    return folder.empty() ? "" : Files::Join(Files::Join(folder, version.text()), kDataFile);
}

bool BundleCache::Contains(std::string_view bundle, const BundleVersion& version) {
    return Files::Exists(PathOf(bundle, version));
}

std::int64_t BundleCache::SpaceOccupied() { return Use<CacheSpace>().occupied(); }

// With a limit of 100 and 130 occupied, the -30 becomes 0.
std::int64_t BundleCache::SpaceFree() { return std::max<std::int64_t>(0, MaxSpace() - SpaceOccupied()); }

std::int64_t BundleCache::MaxSpace() { return Use<CacheLimit>().bytes; }

void BundleCache::SetMaxSpace(std::int64_t bytes) { Use<CacheLimit>().bytes = std::max<std::int64_t>(0, bytes); }

bool BundleCache::RemoveAllVersions(std::string_view bundle) {
    const std::string folder = FolderOf(bundle);
    // The empty path of a refused name is ruled out first, before it can reach the deletion.
    return !folder.empty() && !IsInUse(folder) && TryToDelete(folder, [&] { Files::Delete(folder); });
}

bool BundleCache::Clear() {
    if (!Files::FolderExists(Folder())) return true;
    // Deletes the folders inside the cache and keeps the cache folder itself. The first FileError
    // ends the loop, so later folders stay and the result is false.
    return !IsInUse(Folder()) &&
           TryToDelete(Folder(), [] { std::ranges::for_each(Files::FoldersIn(Folder()), Files::Delete); });
}

}  // namespace engine
