/*
 * Takes one snapshot of the script heap and the bundle cache, and logs it as a single entry.
 */
#include "container/logging/MemoryProfiler.h"

#include <algorithm>

#include "container/Debug.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/HeapUsage.h"

namespace OrvantContainer::MemoryProfiler {

void ShowMemoryConsumption(std::string_view message) {
    using engine::BundleCache;
    const auto [used, unused, largeBlocks] = engine::HeapUsage::Now();
    const std::int64_t occupied = BundleCache::SpaceOccupied();
    const std::int64_t maxSpace = BundleCache::MaxSpace();
    // The sizes are sums of three readings: with 60 used, 40 unused and 10 in large blocks, the
    // heap is 100, allocated 70 and reserved 110. Free cache stops at zero, since a lowered limit
    // can lie below what is already stored.
    Debug::Log(fmt::format("MEMORY INFO FOR: {}\n"
                           "Script Used Size: {}\n"
                           "Script Heap Size: {}\n"
                           "Script Allocated Memory: {}\n"
                           "Script Reserved Memory: {}\n"
                           "Script Unused Reserved Memory: {}\n"
                           "Cache used {} out of {}. Free cache {}",
                           message, used, used + unused, used + largeBlocks, used + unused + largeBlocks, unused,
                           occupied, maxSpace, std::max<std::int64_t>(0, maxSpace - occupied)),
               Debug::kMemoryReport);
}

}  // namespace OrvantContainer::MemoryProfiler
