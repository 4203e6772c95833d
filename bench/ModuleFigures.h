#pragma once

#include <string_view>

#include "platform/core/FunctionRef.h"

namespace bench {

/// Whether a figure of that name was asked for.
using Wanted = engine::FunctionRef<bool(std::string_view)>;

/// Prints "start", "start_memory" and "launch_memory" (the peak memory of the largest sample's launch), and for each
/// sample "launch/NAME", "exit/NAME", "frame/NAME" and "draw/NAME".
/// Returns how many it printed.
int PrintModuleFigures(Wanted wanted);

}  // namespace bench
