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
    Files::DeleteAbandonedDraftsIn(folder);
    MeasureAll();
}

std::int64_t CacheSpace::occupied() {
    std::erase_if(heldFiles, [this](const HeldFile& held) {
        if (!held.file.expired()) return false;
        Remeasure(held.path);
        return true;
    });
    if (!folder.empty() && Files::LastWriteTime(folder) != measuredAt) MeasureAll();
    return total;
}

void CacheSpace::Remeasure(std::string_view path) {
    if (folder.empty() || !(path.starts_with(folder) || folder == Files::Join(path, ""))) return;
    const std::string_view below = path.substr(std::min(path.size(), folder.size()));
    if (below.empty() || Files::LastWriteTime(folder) != measuredAt) return MeasureAll();
    Measure(folder + std::string(below.substr(0, below.find('/'))));
    measuredAt = Files::LastWriteTime(folder);
}

void CacheSpace::RemeasureOnceGone(std::weak_ptr<const void> file, std::string path) {
    heldFiles.push_back({std::move(file), std::move(path)});
}

void CacheSpace::Measure(const std::string& entry) {
    const std::int64_t size = Files::SizeOf(entry);
    std::int64_t& known = sizes[entry];
    total += size - known;
    known = size;
    if (size == 0) sizes.erase(entry);
}

void CacheSpace::MeasureAll() {
    sizes.clear();
    total = 0;
    try {
        for (const std::string& entry : Files::FoldersIn(folder)) Measure(entry);
        for (const std::string& entry : Files::FilesIn(folder)) Measure(entry);
    } catch (const FileError&) {
        // There is no cache yet.
    }
    measuredAt = Files::LastWriteTime(folder);
}

}  // namespace engine
