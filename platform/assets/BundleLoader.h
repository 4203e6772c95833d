#pragma once

#include <list>
#include <memory>
#include <optional>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/ZipFile.h"
#include "platform/core/Service.h"

namespace engine {

namespace Files {
class Draft;
}

/// Takes each `BundleLoad` through its download and its work on the disk. Games use `BundleLoad`.
class BundleLoader final : public Service {
public:
    /// Opens the cache, and deletes what a killed run left of its downloads in the temporary folder.
    BundleLoader();
    ~BundleLoader() override;

    std::shared_ptr<BundleLoad> LoadVersion(std::string url, const std::string& name, const BundleVersion& version);
    std::shared_ptr<BundleLoad> Download(std::string url);
    std::shared_ptr<BundleLoad> LoadFile(std::string path);
    std::shared_ptr<BundleLoad> LoadMemory(Bytes bytes);
    std::shared_ptr<BundleLoad> Recompress(std::string path);

    /// Whether a load reads or writes a file whose path begins with `prefix`.
    bool HasFileUnder(std::string_view prefix) const;

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    /// What the work on the disk hands back to the main thread.
    struct Opened {
        std::optional<ZipFile> zip;  ///< None after recompressing.
        std::string warning;
        std::weak_ptr<const Files::Draft> draftInCache;  ///< Which the bundle reads, having failed to take its place.
        bool keptCacheSize = false;  ///< Only a cached version was read: the cache holds as many bytes as before.
    };

private:
    class DiskWork;

    struct Job {
        std::shared_ptr<BundleLoad> load;
        std::string file;                     ///< Empty when the bundle is not kept in a file of its own.
        bool mayDownload = false;             ///< Should the cached file turn out to be damaged.
        std::shared_ptr<Files::Draft> draft;  ///< Where a download goes as it arrives.
        std::string unsaved;                  ///< Why it has no draft.
        std::unique_ptr<DiskWork> work;       ///< None once its result is taken.
    };

    Job& AddJob(std::string source, std::string file = {});
    static void StartDownload(Job& job);
    static void StartReading(Job& job);
    void Advance(Job& job);
    static void FollowDownload(Job& job);
    void TakeResult(Job& job);

    std::list<Job> jobs;
    std::list<std::unique_ptr<DiskWork>> retired;  ///< Whose results were taken: dropped once their threads end.
    bool advancing = false;
};

}  // namespace engine
