#include "platform/assets/CacheSpace.h"

#include "platform/assets/BundleCache.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

std::string FolderWithSlash() {
    const std::string folder = BundleCache::Folder();
    return folder.empty() ? "" : Files::Join(folder, "");
}

}  // namespace

CacheSpace::CacheSpace() : folder(FolderWithSlash()) {
    if (folder.empty()) return;
    // Where no thread can be had, the first question does the work itself.
    opening = std::async(std::launch::async | std::launch::deferred, [folder = folder] {
        Files::DeleteAbandonedDraftsIn(folder);
        return MeasureAll(folder);
    });
}

std::int64_t CacheSpace::occupied() {
    Measured& space = known();
    std::erase_if(heldFiles, [this](const HeldFile& held) {
        if (!held.file.expired()) return false;
        Remeasure(held.path);
        return true;
    });
    if (!folder.empty() && Files::LastWriteTime(folder) != space.at) RemeasureAll();
    return measured.total;
}

void CacheSpace::Remeasure(std::string_view path) {
    if (folder.empty() || !(path.starts_with(folder) || folder == Files::Join(path, ""))) return;
    Measured& space = known();
    const std::string_view below = path.substr(std::min(path.size(), folder.size()));
    if (below.empty()) return RemeasureAll();
    // The change that is measured here is what moved the folder's time (it made or removed the bundle's folder), so
    // the time is taken as known: thousands of downloads side by side then cost one bundle's folder each.
    space.Measure(folder + std::string(below.substr(0, below.find('/'))));
    space.at = Files::LastWriteTime(folder);
}

void CacheSpace::RemeasureOnceGone(std::weak_ptr<const void> file, std::string path) {
    heldFiles.push_back({std::move(file), std::move(path)});
}

void CacheSpace::RemeasureAll() {
    const std::int64_t before = known().entriesMeasured;
    measured = MeasureAll(folder);
    measured.entriesMeasured += before;
}

void CacheSpace::Measured::Measure(const std::string& entry) {
    ++entriesMeasured;
    const std::int64_t size = Files::SizeOf(entry);
    std::int64_t& known = sizes[entry];
    total += size - known;
    known = size;
    if (size == 0) sizes.erase(entry);
}

CacheSpace::Measured CacheSpace::MeasureAll(const std::string& folder) {
    // Taken first, so that a change made while it measures has it measured again.
    Measured space{.at = Files::LastWriteTime(folder)};
    try {
        for (const std::string& entry : Files::FoldersIn(folder)) space.Measure(entry);
        for (const std::string& entry : Files::FilesIn(folder)) space.Measure(entry);
    } catch (const FileError&) {
        // There is no cache yet.
    }
    return space;
}

CacheSpace::Measured& CacheSpace::known() {
    if (opening.valid()) measured = opening.get();
    return measured;
}

}  // namespace engine
