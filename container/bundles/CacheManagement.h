#pragma once

#include <cstdint>

#include "container/logging/LogSource.h"

namespace OrvantContainer {

/// Keeps the bundle cache within the limits that the host gives.
struct CacheManagement {
    enum class SizeMeasureType { Byte, KB, MB, GB };

    /// Sets the cache's limit to the host's maximum, or to less where that would leave under 50 MiB of the disk free.
    static void SetCacheSizeInMB(std::int64_t maxCacheSizeMB, std::int64_t freeDiscSpaceBytes);
    /// Empties the cache. Returns false, and changes nothing, while it is in use.
    static bool CleanCache();
    /// While the cache is full, removes the bundle that was used longest ago.
    static void ClearBundles();

    static constexpr std::int64_t ConvertToBytes(std::int64_t value, SizeMeasureType sizeMeasure) {
        return value << 10 * int(sizeMeasure);
    }

    static LogSource& Logs();
};

}  // namespace OrvantContainer
