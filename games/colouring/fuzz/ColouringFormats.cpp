/*
 * Supplies two fuzz targets, each pairing a function that gives sample inputs with one that runs
 * an input through a parser. The region run puts the parsed colours back into the page's Check,
 * and the gallery run aborts when Parse accepts a picture name that is not plain.
 */
#include "games/colouring/data/RegionTable.h"
#include "games/colouring/files/GalleryEntry.h"
#include "platform/core/Strings.h"
#include "testing/fuzz/Formats.h"

// What the colouring book reads from its content and its stored settings: region tables, and the gallery record.
namespace fuzz::games::colouring {
using namespace engine;
namespace {

std::vector<Input> TableSeeds(Stage&) {
    return {{"table", "horn#153,1,0*89,1,0!ball1#57,1,0"}, {"table", "1#1,1,0*5,1,0!2#9,1,0!3#13,1,0"}};
}

void RunTable(Stage&, const Input& input) {
    VelmoraColoring::FileData page = VelmoraColoring::FileData::Parse(input.content);
    for (const auto& [key, group] : page.regions) {
        for (const std::string& region : group.colorData) {
            const std::vector<std::string> rgb = Strings::Split(region, ',');
            if (rgb.size() != 3) continue;
            // Text without a leading number gives 0, and the cast keeps the low eight bits: "256"
            // becomes 0 and "-1" becomes 255.
            const auto byte = [](const std::string& text) {
                return static_cast<std::uint8_t>(std::atoi(text.c_str()));
            };
            page.Check({byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), 255});
        }
    }
}

std::vector<Input> RecordSeeds(Stage&) {
    return {{"record", "2021-03-04_15-06-07.png#abc1_2021-03-04_15-06-07.jpg#abc1,2021-03-04_15-07-00.png#x.jpg#abc2"}};
}

void RunRecord(Stage&, const Input& input) {
    for (const std::string& entry : Strings::Split(input.content, ',')) {
        if (const auto parsed = VelmoraColoring::GalleryEntry::Parse(entry)) {
            // Parse promises plain names; the abort turns a broken promise into a crash that the
            // fuzzer notices.
            if (!VelmoraColoring::IsPlainFileName(parsed->png)) std::abort();
        }
    }
}

}  // namespace

std::vector<Target> Formats() {
    return {{"colouring-regions", TableSeeds, RunTable}, {"colouring-gallery", RecordSeeds, RunRecord}};
}

}  // namespace fuzz::games::colouring
