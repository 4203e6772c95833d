#include "container/logging/MemoryProfiler.h"

#include "container/Debug.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/HeapUsage.h"

namespace OrvantContainer::MemoryProfiler {

void ShowMemoryConsumption(std::string_view message) {
    using engine::BundleCache;
    const auto [used, unused, largeBlocks] = engine::HeapUsage::Now();
    Debug::Log(fmt::format("MEMORY INFO FOR: {}\n"
                           "Script Used Size: {}\n"
                           "Script Heap Size: {}\n"
                           "Script Allocated Memory: {}\n"
                           "Script Reserved Memory: {}\n"
                           "Script Unused Reserved Memory: {}\n"
                           "Cache used {} out of {}. Free cache {}",
                           message, used, used + unused, used + largeBlocks, used + unused + largeBlocks, unused,
                           BundleCache::SpaceOccupied(), BundleCache::MaxSpace(), BundleCache::SpaceFree()),
               Debug::kMemoryReport);
}

}  // namespace OrvantContainer::MemoryProfiler
