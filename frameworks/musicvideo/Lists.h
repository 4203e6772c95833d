#pragma once

#include <iterator>

namespace MusicVideo {

/// The place after `index` in a ring of `count` places. From the last place, or from beyond it, that is the first.
constexpr int NextIndex(int index, std::size_t count) { return index < static_cast<int>(count) - 1 ? index + 1 : 0; }

constexpr bool HasIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

}  // namespace MusicVideo
