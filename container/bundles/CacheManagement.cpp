#include "container/bundles/CacheManagement.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "platform/assets/BundleCache.h"
#include "platform/core/Service.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace OrvantContainer {
namespace {

using engine::BundleCache;
using enum CacheManagement::SizeMeasureType;
namespace Files = engine::Files;

constexpr std::int64_t kReservedDiskBytes = CacheManagement::ConvertToBytes(50, MB);
/// A host may say "no limit" with the largest number; this is as good, and cannot overflow.
constexpr std::int64_t kUnlimitedBytes = std::int64_t{1} << 60;

struct CacheLogs final : engine::Service {
    LogSource source{"[Cache Management] "};
};

struct AssetInfo {
    std::string name;
    double lastWriteDate = 0;  ///< Seconds since 1970.
};

/// The oldest few, each "date | name", however many the cache holds.
std::string AssetInfoToString(const std::vector<AssetInfo>& list) {
    std::vector<std::string> rows;
    rows.reserve(list.size());
    for (const auto& [name, date] : list)
        rows.push_back(fmt::format("{:%m/%d/%Y %H:%M:%S} | {}", fmt::gmtime(std::time_t(date)), name));
    return engine::Strings::FirstFew(rows, "; \n") + "; \n";
}

/// None when the folder cannot be listed, which is reported.
std::vector<std::string> FoldersIn(const std::string& folder, const std::string& kind) {
    try {
        return Files::FoldersIn(folder);
    } catch (const engine::FileError& error) {
        CacheManagement::Logs().Error("Error while getting directories at " + kind +
                                      " path: " + engine::Strings::Excerpt(folder));
        CacheManagement::Logs().Error(std::string("Exception: ") + error.what());
        return {};
    }
}

std::vector<AssetInfo> CachedBundlesOldestFirst() {
    std::vector<AssetInfo> bundles;
    for (const std::string& folder : FoldersIn(BundleCache::Folder(), "Cache")) {
        const std::vector<std::string> versions = FoldersIn(folder, "Bundle");
        if (versions.empty()) continue;
        double lastUse = Files::LastWriteTime(folder);
        for (const std::string& version : versions) {
            lastUse = std::max(lastUse, Files::LastWriteTime(Files::Join(version, BundleCache::kInfoFile)));
        }
        bundles.push_back({std::string(Files::NameOf(folder)), lastUse});
    }
    std::ranges::sort(bundles, {}, &AssetInfo::lastWriteDate);
    return bundles;
}

}  // namespace

LogSource& CacheManagement::Logs() { return engine::Use<CacheLogs>().source; }

void CacheManagement::SetCacheSizeInMB(std::int64_t maxCacheSizeMB, std::int64_t freeDiscSpaceBytes) {
    const std::int64_t megabytes = std::clamp<std::int64_t>(maxCacheSizeMB, 0, kUnlimitedBytes / ConvertToBytes(1, MB));
    const std::int64_t freeBytes = std::clamp<std::int64_t>(freeDiscSpaceBytes, 0, kUnlimitedBytes);
    const std::int64_t fitting = BundleCache::SpaceOccupied() + freeBytes - kReservedDiskBytes;
    BundleCache::SetMaxSpace(std::clamp<std::int64_t>(fitting, 0, ConvertToBytes(megabytes, MB)));
}

bool CacheManagement::CleanCache() {
    const bool cleared = BundleCache::Clear();
    cleared ? Logs().Info("Successfully cleaned the cache") : Logs().Error("Cache is being used");
    return cleared;
}

void CacheManagement::ClearBundles() {
    if (BundleCache::SpaceFree() != 0) return;
    Logs().Info("Clean cached bundles");
    const std::vector<AssetInfo> bundles = CachedBundlesOldestFirst();
    Logs().Info("Saved bundles list: \n" + AssetInfoToString(bundles));
    for (const AssetInfo& bundle : bundles) {
        const bool removed = BundleCache::RemoveAllVersions(bundle.name);
        const std::int64_t free = BundleCache::SpaceFree();
        Logs().Info(fmt::format("Removing asset bundle: {} with result {}. Size free: {}",
                                engine::Strings::Excerpt(bundle.name), engine::Strings::Of(removed), free));
        if (free != 0) return;
    }
}

}  // namespace OrvantContainer
