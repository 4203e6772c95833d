#pragma once

#include <array>

#include "platform/assets/BundleWriter.h"
#include "tools/content/Palette.h"

namespace MusicVideo::Sample {

inline constexpr float kSegmentSeconds = 4;

/// What a camera angle shows: a dancer before a plain wall.
struct Angle {
    std::string_view dancer;
    engine::Color wall;
};
inline constexpr std::array<Angle, 3> kAngles{{
    {"🐸", content::kSky},
    {"🐰", content::kPink},
    {"🐱", content::kYellow},
}};

/// The clip of a segment, counted from 0, with the angles stacked from the top.
engine::BundleFile Footage(int segment, const std::string& name);

}  // namespace MusicVideo::Sample
