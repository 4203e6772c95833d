#pragma once

#include <fmt/format.h>

#include <array>

#include "tools/content/Samples.h"

/// What the files of the sample share.
namespace samples::dance {

using List = std::vector<Json>;

inline constexpr int kFirstStage = 4;
inline constexpr int kSlots = 6;
inline constexpr float kPassSeconds = 6;

struct Stage {
    const char* name;
    const char* emoji;
    engine::Color color;
    std::array<int, 4> dances;
};

inline constexpr Stage kStages[] = {
    {"Beach", "🌴", kOrange, {1, 2, 5, 7}}, {"Jungle", "🌳", kGreen, {2, 3, 6, 7}}, {"Snow", "⛄", kBlue, {1, 4, 5, 6}},
    {"Space", "🚀", kPurple, {3, 4, 5, 7}}, {"Party", "🎈", kPink, {1, 2, 3, 4}},   {"Reef", "🐠", kTeal, {2, 4, 6, 7}},
};
inline constexpr int kStageCount = std::size(kStages);

/// The full name of one of the game's types: "UI.SwapUI".
inline std::string Nivra(std::string_view type) { return fmt::format("Tressol.Nivra.{}", type); }

/// `pattern` with each number below `count` in it.
inline List Numbered(std::string_view pattern, int count) {
    List names;
    for (int index = 0; index < count; ++index) names.emplace_back(fmt::format(fmt::runtime(pattern), index));
    return names;
}

/// Three dancers in a row, on a floor before a backdrop.
Node StageNode(Bundle& bundle, int index);
void AddControls(Bundle& bundle, Scene& scene);
void AddTour(Bundle& bundle, Scene& scene);

}  // namespace samples::dance
