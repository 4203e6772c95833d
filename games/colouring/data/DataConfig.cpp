/*
 * Finds a page's region table by its id and tells, for a painted colour, whether its group is
 * finished. Init fills the page lists, InitData parses one page's table into a progress record,
 * CheckIsRegionComplete marks colours in that record, and Clear drops it.
 */
#include "games/colouring/data/DataConfig.h"

#include <algorithm>

#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "platform/core/Strings.h"

namespace VelmoraColoring {

using namespace engine;

void DataConfig::Describe(Type<DataConfig>& type) {
    type.Field("magicTables", &DataConfig::magicTables)
        .Field("magicPages", &DataConfig::magicPages)
        .Field("cbnPages", &DataConfig::cbnPages)
        .Method("Init", &DataConfig::Init)
        .Method("InitData", &DataConfig::InitData)
        .Method("Clear", &DataConfig::Clear);
}

void DataConfig::Init() {
    // The list is rebuilt from the table keys, so a second Init adds no duplicates.
    magicPages.clear();
    for (const auto& [page, table] : magicTables) magicPages.push_back(page);
    if (const Ref<MainManager> main = MainManager::Instance()) cbnPages = main->cbnPages;
}

bool DataConfig::HasMagicPage(const std::string& page) const {
    return (std::ranges::find(magicPages, page) != std::ranges::end(magicPages));
}

bool DataConfig::HasCBNPage(const std::string& page) const {
    return (std::ranges::find(cbnPages, page) != std::ranges::end(cbnPages));
}

std::string DataConfig::Data(const std::string& page) const {
    if (cbnData.contains(page)) return cbnData.at(page);
    if (magicTables.contains(page)) return magicTables.at(page);
    return {};
}

void DataConfig::InitData(const std::string& dataFile) {
    Debug::Log("INIT DATA: " + engine::Strings::Excerpt(dataFile));
    // The new record replaces the old before the table is looked up, so a page without a table
    // still loses the previous page's progress, and its checks find no group.
    file = std::make_unique<FileData>();
    const std::string table = Data(dataFile);
    if (table.empty()) return;
    Debug::Log("CREATING FILE");
    *file = FileData::Parse(table);
}

ColorResult DataConfig::CheckIsRegionComplete(Color32 color) { return file ? file->Check(color) : ColorResult{}; }

void DataConfig::Clear() { file.reset(); }

}  // namespace VelmoraColoring
