#include "frameworks/stagekit/glue/Utility.h"

#include <array>

#include "platform/core/Strings.h"

namespace StageKit::Utility {

// Divides by 1024 once for each step above Byte, so 2048 as KB is divided once and gives 2.
std::string SizeFormatter(SizeMeasureType sizeMeasure, std::int64_t bytes) {
    constexpr std::array kUnits{"Byte", "KB", "MB", "GB"};
    const int unit = static_cast<int>(sizeMeasure);
    auto value = static_cast<float>(bytes);
    for (int i = 0; i < unit; ++i) value /= 1024;
    // A value outside the enum gets no unit name, but keeps the space.
    return engine::Strings::Of(value) + " " + (unit >= 0 && unit < std::ssize(kUnits) ? kUnits[unit] : "");
}

}  // namespace StageKit::Utility
