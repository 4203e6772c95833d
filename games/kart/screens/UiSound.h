#pragma once

#include <optional>
#include <string_view>

#include "frameworks/pavo/app/SApplication.h"

namespace Zipwick {

/// The handle of the interface sound `id`, as a screen's `PressSound` gives it where its sound depends on the control.
inline std::optional<int> UiSound(std::string_view id) { return Pavo::SApplication::GetSoundHandle(id); }

}  // namespace Zipwick
