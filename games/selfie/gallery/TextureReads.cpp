/*
 * Queues one job per path, each reading into its own slot of a shared run, and gathers the slots
 * once the two counts add up to the number of paths. Start replaces the run, Stop drops it, and
 * Finished is polled until it hands the bytes over.
 */
#include "games/selfie/gallery/TextureReads.h"

#include <atomic>

namespace Selfie {

// Every slot has one writer; the release increment that follows each store, read back with acquire, makes the bytes
// visible to the main thread before it takes them.
struct TextureReads::Run {
    explicit Run(std::size_t count) : slots(count) {}

    std::vector<std::optional<Bytes>> slots;
    std::atomic<int> loaded = 0;
    std::atomic<int> failed = 0;
};

void TextureReads::Start(const std::vector<std::string>& paths, Reader read, const Queue& queue) {
    run = std::make_shared<Run>(paths.size());
    auto shared = std::make_shared<const Reader>(std::move(read));
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // The job holds the run, the reader and its path itself, so it can outlast the caller's
        // list.
        queue([state = run, shared, index, path = paths[index]] {
            std::optional<Bytes> bytes;
            try {
                bytes = (*shared)(path);
            } catch (...) {
                // A throw counts as a failed read; left uncounted, it would keep the run from ever
                // finishing.
                bytes.reset();
            }
            if (!bytes) return void(state->failed.fetch_add(1, std::memory_order_release));
            state->slots[index] = std::move(bytes);
            state->loaded.fetch_add(1, std::memory_order_release);
        });
    }
}

void TextureReads::Stop() { run.reset(); }

std::optional<std::vector<TextureReads::Bytes>> TextureReads::Finished() {
    if (!run) return std::nullopt;
    // With three paths, two read and one failed, 2 + 1 reaches 3 and two files come back; an empty
    // list finishes at once.
    const int done = run->loaded.load(std::memory_order_acquire) + run->failed.load(std::memory_order_acquire);
    if (done < int(run->slots.size())) return std::nullopt;
    std::vector<Bytes> files;
    for (std::optional<Bytes>& slot : run->slots)
        if (slot) files.push_back(std::move(*slot));
    run.reset();
    return files;
}

int TextureReads::Loaded() const { return run ? run->loaded.load(std::memory_order_acquire) : 0; }
int TextureReads::Failed() const { return run ? run->failed.load(std::memory_order_acquire) : 0; }

}  // namespace Selfie
