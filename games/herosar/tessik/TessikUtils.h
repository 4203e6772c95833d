#pragma once

#include <string>
#include <string_view>

#include "platform/core/math/Color.h"

namespace com::lantermoss::kestroar {

namespace TessikUtils {

/// "FF8000", opaque; what follows the sixth character is ignored. Throws `FormatError`.
engine::Color HexToColor(std::string_view hex);
std::string ColorToHex(engine::Color32 color);

}  // namespace TessikUtils

}  // namespace com::lantermoss::kestroar
