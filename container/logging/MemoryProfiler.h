#pragma once

#include <string_view>

namespace OrvantContainer::MemoryProfiler {

/// Logs how much of the heap and of the bundle cache is in use, under the given heading.
void ShowMemoryConsumption(std::string_view message);

}  // namespace OrvantContainer::MemoryProfiler
