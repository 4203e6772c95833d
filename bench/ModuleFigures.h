#pragma once

#include <string_view>

#include "platform/core/FunctionRef.h"

namespace bench {

/// Whether a figure of that name was asked for.
using Wanted = engine::FunctionRef<bool(std::string_view)>;

/// Prints "start", "start_memory" and "launch_memory" (the peak memory of the largest sample's launch), and for each
/// sample "launch/NAME", "exit/NAME", and "frame_random/NAME" and "draw_random/NAME" of a random toucher's play. Then
/// "draw/NAME" and "frame/NAME" of each sample's play screen, which its play-throughs reach by their own steps, from
/// the games' test programs of the optimised build.
/// Returns how many it printed.
int PrintModuleFigures(Wanted wanted);

}  // namespace bench
