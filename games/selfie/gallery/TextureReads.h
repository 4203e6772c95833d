#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Selfie {

/// Reads picture files on worker threads for the gallery, to be decoded on the main thread.
///
/// Each `Start` begins a run with its own slots and counts. A worker writes only into the run that queued it, so a
/// worker of a stopped or restarted run finishes into state that nobody reads any more, and its result is dropped.
/// The queue's owner joins its workers at clean-up; a run left behind needs nothing of this object.
///
///     reads.Start(paths, ReadFile, [&](auto job) { pool.Queue(std::move(job)); });
///     if (auto files = reads.Finished()) DecodeInto(textures, *files);  // Each frame, on the main thread.
class TextureReads {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Absent when the file cannot be read. Runs on a worker: it touches no engine object.
    using Reader = std::function<std::optional<Bytes>(const std::string& path)>;
    using Queue = std::function<void(std::function<void()> job)>;

    TextureReads() = default;
    TextureReads(const TextureReads&) = delete;
    TextureReads& operator=(const TextureReads&) = delete;

    void Start(const std::vector<std::string>& paths, Reader read, const Queue& queue);
    /// Forgets the current run; its workers may still be reading, and their results go nowhere.
    void Stop();

    /// Once every file of the run is accounted for: the bytes of the files that were read, in path order, failed
    /// files left out. Absent while reads are outstanding or when no run is going. A run reports once.
    std::optional<std::vector<Bytes>> Finished();

    /// The current run's counts so far; 0 once it has reported or stopped.
    int Loaded() const;
    int Failed() const;

private:
    struct Run;
    std::shared_ptr<Run> run;
};

}  // namespace Selfie
