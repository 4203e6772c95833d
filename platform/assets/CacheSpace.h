#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace engine {

/// What the bundle cache occupies, kept as the engine changes it, so that asking walks no folder. The first use in a
/// run starts opening the cache off the main thread: what killed downloads left there is deleted, and the rest is
/// measured; the first question waits for that. After that each change that the engine makes to a bundle's files
/// measures that bundle's folder again, and the whole cache is measured again when its folder has changed otherwise:
/// something else deleted it, or added or deleted a bundle. Main thread only.
class CacheSpace final : public Service {
public:
    CacheSpace();

    /// For what deletes a part of the cache, which the walk that opens it must not meet.
    void WaitUntilOpen() { known(); }
    /// In bytes.
    std::int64_t occupied();
    /// Measures again what `path` lies in: a bundle's folder, or the whole cache for the cache's own folder. A path
    /// outside the cache changes nothing.
    void Remeasure(std::string_view path);
    /// Measures `path` again once `file`, which lies beside it, has gone with the last of its holders.
    void RemeasureOnceGone(std::weak_ptr<const void> file, std::string path);

    /// How many times an entry of the cache's folder (a bundle's folder, or a file) has been measured since the cache
    /// opened, the opening's own walk among them: the work that keeping `occupied` has cost, which grows with the
    /// changes and not with the size of the cache.
    std::int64_t entriesMeasured() { return known().entriesMeasured; }

private:
    struct Measured {
        std::map<std::string, std::int64_t> sizes;  ///< Of what lies directly in the cache's folder, by path.
        std::int64_t total = 0;
        double at = 0;  ///< The last write time of the cache's folder when it was measured.
        std::int64_t entriesMeasured = 0;

        void Measure(const std::string& entry);
    };
    struct HeldFile {
        std::weak_ptr<const void> file;
        std::string path;
    };

    static Measured MeasureAll(const std::string& folder);
    /// Measures the whole cache again, keeping the count of what has been measured.
    void RemeasureAll();
    /// Once the cache is open.
    Measured& known();

    const std::string folder;  ///< Ends with a "/"; empty when there is no cache.
    std::future<Measured> opening;
    Measured measured;
    std::vector<HeldFile> heldFiles;
};

}  // namespace engine
