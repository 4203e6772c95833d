/*
 * Parses a page's table into groups of colour texts and ticks them off as they are painted,
 * matching by exact text.
 */
#include "games/colouring/data/RegionTable.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/core/Strings.h"

namespace VelmoraColoring {

std::string RegionColorText(engine::Color32 color) { return fmt::format("{},{},{}", color.r, color.g, color.b); }

FileData FileData::Parse(const std::string& table) {
    FileData data;
    if (table.empty()) return data;
    for (const std::string& group : engine::Strings::Split(table, '!')) {
        const std::vector<std::string> parts = engine::Strings::Split(group, '#');
        RegionData& regions = data.regions[parts.at(0)];
        // The key is already entered, so a group without colours exists but matches nothing.
        // "1#9,0,0*0,9,0" gives group "1" two colours.
        if (parts.size() < 2) continue;
        for (const std::string& color : engine::Strings::Split(parts[1], '*')) regions.colorData.push_back(color);
    }
    return data;
}

ColorResult FileData::Check(engine::Color32 color) {
    const std::string text = RegionColorText(color);
    for (auto& [key, group] : regions) {
        if (std::ranges::find(group.colorData, text) == group.colorData.end()) continue;
        // A set counts a repainted region once: of two colours, the second distinct one completes
        // the group.
        group.coloredRegions.insert(text);
        return {group.colorData.size() == group.coloredRegions.size(), text, key};
    }
    return {};
}

}  // namespace VelmoraColoring
