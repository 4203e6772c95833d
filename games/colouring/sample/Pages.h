#pragma once

#include <string>

#include "tools/content/Bundle.h"

namespace content::colouring {

/// A page of the book: its outline, its region map and its coloured version, drawn pixel by pixel, so that each
/// region has one exact colour.
struct PageArt {
    std::string id;
    int regions = 0;
};

inline constexpr int kPageWidth = 2048;
inline constexpr int kPageHeight = 1272;

/// Adds "ID_outline", "ID_regions" (read as exact bytes) and "ID_colour" to the bundle, and the page's
/// configuration "ID". Returns the region table of its shapes: "key#r,g,b*...".
std::string AddHousePage(Bundle& bundle, const std::string& id);
std::string AddGardenPage(Bundle& bundle, const std::string& id);
/// The magic groups of the garden page: the flower, and the ball.
std::string GardenTable();
std::string AddNumbersPage(Bundle& bundle, const std::string& id);

/// The region colour of the n-th area in scan order: (1, 1, 0), (5, 1, 0), ...
engine::Color32 RegionColour(int n);

/// The page point (origin at the centre) of a place given in fractions of the page.
engine::Vec2 PagePoint(float fx, float fy);

}  // namespace content::colouring
