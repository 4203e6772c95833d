#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/math/Color.h"

namespace VelmoraColoring {

/// A region's colour as text: its red, green and blue bytes in decimal, joined by ",". Alpha is not part of it.
std::string RegionColorText(engine::Color32 color);

/// The regions of one group, and which of them the child has coloured.
struct RegionData {
    std::vector<std::string> colorData;
    std::set<std::string> coloredRegions;
};

/// What a region check reports: the group that holds the colour, and whether all of the group is now coloured.
struct ColorResult {
    bool complete = false;
    std::string color;
    std::string key;
};

/// The groups of a page, in the order of its table. A table is written "key#r,g,b*r,g,b!key#r,g,b".
struct FileData {
    static FileData Parse(const std::string& table);

    /// Records the region and reports its group. A colour listed in two groups counts for the first only.
    ColorResult Check(engine::Color32 color);

    engine::OrderedMap<std::string, RegionData> regions;
};

}  // namespace VelmoraColoring
