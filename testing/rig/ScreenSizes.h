#pragma once

#include <gtest/gtest.h>

#include "testing/rig/Rig.h"

/// For tests that run over a table of screen sizes:
///
///     struct Screens : testing::TestWithParam<engine::Vec2> {
///         rig::Rig rig{Register, rig::ScreenOf(GetParam())};
///     };
///     INSTANTIATE_TEST_SUITE_P(Long, Screens, testing::Values(engine::Vec2{2400, 1080}), rig::SizeName);
namespace rig {

inline RigOptions ScreenOf(engine::Vec2 size) {
    return {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)};
}

/// "2400x1080".
inline std::string SizeName(const testing::TestParamInfo<engine::Vec2>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

}  // namespace rig
