#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/colouring/data/RegionTable.h"
#include "platform/scene/Component.h"

namespace VelmoraColoring {

/// The region tables of the painting scene: those of the magic-wand pages, set in the scene, and those that
/// colour-by-number gathers from its pages while they are open.
class DataConfig final : public engine::Component {
public:
    static void Describe(engine::Type<DataConfig>& type);

    void Init();
    bool HasMagicPage(const std::string& page) const;
    bool HasCBNPage(const std::string& page) const;
    /// The page's table: a gathered one first, else its magic table, else empty.
    std::string Data(const std::string& page) const;
    void InitData(const std::string& dataFile);
    ColorResult CheckIsRegionComplete(engine::Color32 color);
    void Clear();

    const FileData* fileData() const { return file.get(); }

    /// Magic-wand page id to its table, in the scene's order.
    engine::OrderedMap<std::string, std::string> magicTables;
    std::vector<std::string> magicPages;
    std::vector<std::string> cbnPages;
    engine::OrderedMap<std::string, std::string> cbnData;

private:
    std::unique_ptr<FileData> file;
};

}  // namespace VelmoraColoring
