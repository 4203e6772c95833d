#pragma once

#include <cstdint>
#include <string>

namespace StageKit::Utility {

enum class SizeMeasureType { Byte, KB, MB, GB };

/// A number of bytes in that unit: "2 KB".
std::string SizeFormatter(SizeMeasureType sizeMeasure, std::int64_t bytes);

}  // namespace StageKit::Utility
