#include "platform/assets/BundleLoader.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/BundleLibrary.h"
#include "platform/assets/CacheSpace.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

using Opened = BundleLoader::Opened;

constexpr std::size_t kMaxBundleBytes = std::size_t{512} << 20;

/// Where a download that is not cached is written as it arrives. Its draft is never committed.
std::string DownloadFile() {
    const std::filesystem::path& folder = Application::Settings().temporaryFolder;
    if (folder.empty()) throw FileError("No folder is set for temporary files");
    return folder / "download";
}

// The functions from here on run off the main thread, so they touch files and nothing else.

ZipFile Checked(ZipFile zip) {
    BundleIndex::ReadFrom(zip);
    zip.Verify();
    return zip;
}

std::string VersionFolderOf(const std::string& dataFile) { return dataFile.substr(0, dataFile.rfind('/')); }

/// A cached version, marked as used now: its info file's time is the last use. Failing to mark it costs only its
/// place in the order of use, so the mark is not synced.
Opened MarkedUsed(const std::string& dataFile, ZipFile zip) {
    Opened opened{std::move(zip)};
    try {
        Files::Touch(Files::Join(VersionFolderOf(dataFile), BundleCache::kInfoFile));
    } catch (const FileError& error) {
        opened.warning = error.what();
    }
    return opened;
}

Opened OpenFile(const std::string& path) { return {Checked(ZipFile(path))}; }

Opened OpenCached(const std::string& dataFile) {
    try {
        Opened opened = MarkedUsed(dataFile, Checked(ZipFile(dataFile)));
        opened.keptCacheSize = true;
        return opened;
    } catch (const BundleError&) {
        Files::Delete(VersionFolderOf(dataFile));
        throw;
    }
}

/// `store` puts a checked bundle in the cache, from where it is read. One that cannot be stored is read as it is, where
/// it is, with a warning that says why.
Opened Cached(ZipFile checked, const std::string& origin, const std::string& dataFile, FunctionRef<void()> store) {
    try {
        store();
        return MarkedUsed(dataFile, ZipFile(dataFile));
    } catch (const std::runtime_error& error) {
        return {std::move(checked), fmt::format("{} is not cached. {}", Strings::Excerpt(origin), error.what())};
    }
}

/// A download that went straight to the disk. A bundle that is not cached is read from its draft, which goes with it.
Opened OpenDownloaded(const std::shared_ptr<Files::Draft>& draft, const std::string& origin,
                      const std::string& dataFile) {
    ZipFile checked = Checked(ZipFile(draft, origin));
    if (dataFile.empty()) return {std::move(checked)};
    Opened opened = Cached(std::move(checked), origin, dataFile, [&] { draft->Commit(); });
    if (!draft->committed()) opened.draftInCache = draft;
    return opened;
}

Opened OpenMemory(Bytes bytes, const std::string& origin, const std::string& dataFile) {
    const auto shared = std::make_shared<const Bytes>(std::move(bytes));
    ZipFile inMemory = Checked(ZipFile(shared, origin));
    if (dataFile.empty()) return {std::move(inMemory)};
    return Cached(std::move(inMemory), origin, dataFile, [&] { Files::WriteBytes(dataFile, *shared); });
}

/// A bundle can be large, so it is copied one piece at a time and never held whole.
Opened RewriteAsStored(const std::string& path) {
    const ZipFile zip(path);
    zip.Verify();
    Files::WriteWith(path, [&](const std::string& draft) { zip.WriteStored(draft); });
    return {};
}

}  // namespace

/// Work on the disk, on a thread of its own. The main thread, which under the virtual clock waits for the result in the
/// next frame, takes the work over when its thread has not begun it yet: a frame then costs the work, and never the
/// time that a busy machine takes to start a thread. The thread is joined when this is dropped.
class BundleLoader::DiskWork {
public:
    explicit DiskWork(std::function<Opened()> work) : state(std::make_shared<State>()) {
        state->work = std::move(work);
        result = state->promise.get_future();
        thread = std::thread([shared = state] { Run(*shared); });
    }
    DiskWork(const DiskWork&) = delete;
    DiskWork& operator=(const DiskWork&) = delete;
    ~DiskWork() { thread.join(); }

    bool IsReady() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Whether its thread has ended, so that dropping this waits for nothing.
    bool HasEnded() const { return state->ended.load(); }

    /// The result; throws what the work threw.
    Opened Take() {
        if (state->begun.exchange(true)) return result.get();
        return std::exchange(state->work, nullptr)();
    }

private:
    struct State {
        std::function<Opened()> work;
        std::promise<Opened> promise;
        std::atomic<bool> begun = false;
        std::atomic<bool> ended = false;
    };

    static void Run(State& state) {
        if (!state.begun.exchange(true)) {
            try {
                state.promise.set_value(std::exchange(state.work, nullptr)());
            } catch (...) {
                state.promise.set_exception(std::current_exception());
            }
        }
        state.ended = true;
    }

    std::shared_ptr<State> state;
    std::future<Opened> result;
    std::thread thread;
};

BundleLoader::BundleLoader() {
    Use<CacheSpace>();
    Files::DeleteAbandonedDraftsIn(Application::Settings().temporaryFolder);
}

BundleLoader::~BundleLoader() { CleanUp(); }

BundleLoader::Job& BundleLoader::AddJob(std::string source, std::string file) {
    Job& job = jobs.emplace_back(Job{.load = std::make_shared<BundleLoad>(), .file = std::move(file)});
    job.load->origin = std::move(source);
    return job;
}

std::shared_ptr<BundleLoad> BundleLoader::LoadVersion(std::string url, const std::string& name,
                                                      const BundleVersion& version) {
    Job& job = AddJob(std::move(url), BundleCache::PathOf(name, version));
    if (job.file.empty()) {
        job.work = std::make_unique<DiskWork>([name]() -> Opened {
            throw BundleError(fmt::format("The bundle name \"{}\" leaves the cache", Strings::Excerpt(name)));
        });
    } else if (!version.isZero() && Files::Exists(job.file)) {
        job.mayDownload = true;
        StartReading(job);
    } else {
        StartDownload(job);
    }
    return job.load;
}

std::shared_ptr<BundleLoad> BundleLoader::Download(std::string url) {
    Job& job = AddJob(std::move(url));
    StartDownload(job);
    return job.load;
}

std::shared_ptr<BundleLoad> BundleLoader::LoadFile(std::string path) {
    Job& job = AddJob(path, path);
    StartReading(job);
    return job.load;
}

std::shared_ptr<BundleLoad> BundleLoader::LoadMemory(Bytes bytes) {
    Job& job = AddJob("The data in memory");
    job.work = std::make_unique<DiskWork>([bytes = std::move(bytes), origin = job.load->origin]() mutable {
        return OpenMemory(std::move(bytes), origin, "");
    });
    return job.load;
}

std::shared_ptr<BundleLoad> BundleLoader::Recompress(std::string path) {
    Job& job = AddJob(path, path);
    job.work = std::make_unique<DiskWork>([path = std::move(path)] { return RewriteAsStored(path); });
    return job.load;
}

void BundleLoader::StartDownload(Job& job) {
    job.draft = nullptr;
    try {
        job.draft = std::make_shared<Files::Draft>(job.file.empty() ? DownloadFile() : job.file);
        if (!job.file.empty()) Use<CacheSpace>().Remeasure(job.file);  // It may have made the bundle's folder.
    } catch (const FileError& error) {
        job.unsaved = error.what();  // It is held in memory.
    }
    job.load->download = WebRequest::Send({.url = job.load->origin, .maxBytes = kMaxBundleBytes, .saveTo = job.draft});
}

void BundleLoader::StartReading(Job& job) {
    const std::string cache = Files::Join(BundleCache::Folder(), "");
    const bool isCached = !cache.empty() && job.file.starts_with(cache) &&
                          Files::StaysInside(std::string_view(job.file).substr(cache.size())) &&
                          Files::NameOf(job.file) == BundleCache::kDataFile &&
                          BundleVersion::Parse(Files::NameOf(VersionFolderOf(job.file)));
    job.work =
        std::make_unique<DiskWork>([open = isCached ? OpenCached : OpenFile, file = job.file] { return open(file); });
}

bool BundleLoader::HasFileUnder(std::string_view prefix) const {
    return std::ranges::any_of(
        jobs, [&](const Job& job) { return job.file.starts_with(prefix) && (!job.load->IsDone() || job.work); });
}

void BundleLoader::OnPhase(Phase phase) {
    if (phase != Phase::Bundles) return;

    // Loads that a handler starts are left for the next frame.
    advancing = true;
    auto job = jobs.begin();
    for (std::size_t left = jobs.size(); left > 0; --left) Advance(*job++);
    advancing = false;
    jobs.remove_if([](const Job& each) { return each.load->IsDone() && !each.work; });
    retired.remove_if([](const std::unique_ptr<DiskWork>& work) { return work->HasEnded(); });
}

void BundleLoader::Advance(Job& job) {
    if (job.load->download) FollowDownload(job);
    if (!job.work) return;
    const bool waits = Application::Settings().hasVirtualClock;
    if (waits || job.work->IsReady()) TakeResult(job);
}

void BundleLoader::FollowDownload(Job& job) {
    BundleLoad& load = *job.load;
    load.SetProgress(load.download->progress());
    if (!load.download->IsDone()) return;

    const auto download = std::exchange(load.download, nullptr);
    std::shared_ptr<Files::Draft> draft = std::exchange(job.draft, nullptr);
    load.httpStatus = download->status();
    if (download->Failed()) {
        draft = nullptr;  // With the folders that it made.
        Use<CacheSpace>().Remeasure(job.file);
        load.Fail(download->error());
        return load.completed.Clear();
    }
    if (draft && download->unsaved().empty()) {
        job.work = std::make_unique<DiskWork>([draft = std::move(draft), origin = load.origin, file = job.file] {
            return OpenDownloaded(draft, origin, file);
        });
        return;
    }
    // The disk could not take it as it came, so it was held in memory. One for the cache is cached only if the disk
    // now has room, and says why not.
    if (job.file.empty())
        Log::Warning("{} is held in memory. {}", Strings::Excerpt(load.origin),
                     draft ? download->unsaved() : job.unsaved);
    job.work =
        std::make_unique<DiskWork>([bytes = download->TakeBytes(), origin = load.origin, file = job.file]() mutable {
            return OpenMemory(std::move(bytes), origin, file);
        });
}

void BundleLoader::TakeResult(Job& job) {
    BundleLoad& load = *job.load;
    std::string failure;
    bool keptCacheSize = false;
    try {
        // Its thread may not have begun yet: it is joined in a later frame, once it has ended.
        Opened opened = retired.emplace_back(std::exchange(job.work, nullptr))->Take();
        if (!opened.warning.empty()) Log::Warning(opened.warning);
        if (opened.zip && !load.IsDone()) load.loaded = Use<BundleLibrary>().Add(std::move(*opened.zip));
        if (!opened.draftInCache.expired()) Use<CacheSpace>().RemeasureOnceGone(opened.draftInCache, job.file);
        keptCacheSize = opened.keptCacheSize;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!keptCacheSize) Use<CacheSpace>().Remeasure(job.file);
    if (load.IsDone()) return;

    if (!failure.empty() && std::exchange(job.mayDownload, false)) {
        Log::Warning("{}. It is downloaded again", failure);
        return StartDownload(job);
    }
    load.isInvalid = !failure.empty();
    load.isInvalid ? load.Fail(failure) : load.Finish();
    load.completed.Clear();  // A handler may hold the load.
}

void BundleLoader::CleanUp() {
    for (Job& job : jobs) {
        job.load->Abort();
        const bool wasWorking = job.work != nullptr;
        job.work = nullptr;  // Joins its thread.
        if (wasWorking) Use<CacheSpace>().Remeasure(job.file);
    }
    if (!advancing) jobs.clear();
    retired.clear();
}

void BundleLoader::Count(Census& census) const { census["bundle loads"] += std::ssize(jobs); }

}  // namespace engine
