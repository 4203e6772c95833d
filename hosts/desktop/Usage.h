#pragma once

#include <string_view>

namespace desktop {

/// What `--help` prints: the text of Usage.txt beside this file, which ./play prints as well without building.
std::string_view Usage();

}  // namespace desktop
