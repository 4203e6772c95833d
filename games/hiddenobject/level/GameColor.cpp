/*
 * Keeps two tints for each map zone in a constant table and works with their indices: one method
 * draws an index, another picks a different one, and GetColor turns an index into an engine
 * colour. Find serves them all by scanning the table for the zone name. An unknown zone is logged
 * with the calling method's name, and the caller still returns a usable value.
 */
#include "games/hiddenobject/level/GameColor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"

namespace TrvHidden {
namespace {

struct Rgb {
    int r, g, b;
};

struct ZoneColors {
    const char* zone;
    std::array<Rgb, 2> colors;
};

constexpr ZoneColors kColors[] = {
    {"Z01", {{{255, 0, 0}, {255, 255, 0}}}},      {"Z02", {{{0, 0, 255}, {255, 0, 255}}}},
    {"Z03", {{{0, 255, 0}, {0, 255, 255}}}},      {"Z04", {{{17, 130, 255}, {255, 125, 195}}}},
    {"Z05", {{{164, 100, 18}, {255, 208, 112}}}}, {"Z06", {{{135, 195, 15}, {249, 0, 35}}}},
    {"Z07", {{{255, 98, 8}, {255, 174, 59}}}},    {"Z08", {{{178, 79, 211}, {112, 152, 244}}}},
    {"Z09", {{{0, 189, 169}, {128, 189, 62}}}},   {"Z10", {{{234, 20, 12}, {255, 124, 7}}}},
    {"Z11", {{{38, 176, 255}, {129, 74, 221}}}},  {"Z12", {{{255, 216, 0}, {116, 179, 55}}}},
};

const ZoneColors* Find(std::string_view zone, std::string_view operation) {
    for (const ZoneColors& entry : kColors)
        if (zone == entry.zone) return &entry;
    Pavo::AppLog::Error(std::string(operation) + " :: No index zone[" + engine::Strings::Excerpt(zone) +
                        "] in Colors Dictionary");
    return nullptr;
}

}  // namespace

engine::Color GameColor::GetColor(std::string_view zone, int index) {
    const ZoneColors* entry = Find(zone, "GetColor");
    if (!entry || index < 0 || index >= static_cast<int>(entry->colors.size())) return engine::Color::White;
    const Rgb& rgb = entry->colors[static_cast<std::size_t>(index)];
    return engine::Color::Bytes(rgb.r, rgb.g, rgb.b);
}

// The lookup is made for its error log alone; the draw goes on even for an unknown zone. A draw of
// 0.5 gives 0, one of 0.75 gives 1.
int GameColor::GetIndexColorRandom(std::string_view zone) {
    Find(zone, "GetIndexColorRandom");
    return Pavo::Common::Random() < kMainColorChance ? 0 : 1;
}

// With two tints, index 0 leaves only 1 and index 1 leaves only 0. COLOR_NONE (-1) excludes
// nothing, so the shuffle then decides between both.
int GameColor::GetIndexColorNoMatch(std::string_view zone, int index) {
    const ZoneColors* entry = Find(zone, "GetIndexColorNoMatch");
    if (!entry) return 0;
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(entry->colors.size()); ++i)
        if (i != index) others.push_back(i);
    Pavo::Common::Shuffle(others);
    // At most one index was left out, so the list has a front as long as a zone holds two or more
    // colours.
    return others.front();
}

int GameColor::GetMainColorInZone(std::string_view zone) {
    Find(zone, "GetMainColorInZone");
    return 0;
}

}  // namespace TrvHidden
