#pragma once

#include <string_view>

namespace VYK {

/// The speaker a sound is meant for. It routes nothing: speaker-specific events pick their clip by it.
enum class Speaker { Null = -1, FrontLeft = 0, FrontRight = 1, Center = 2, Bass = 3, RearLeft = 4, RearRight = 5 };

std::string_view NameOf(Speaker speaker);

}  // namespace VYK
