#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

/// The names of the 32 layers. A scene file names its game's own under "layers"; the clean-up forgets them.
struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;        ///< "Default".
    static constexpr int kIgnoreRaycast = 2;  ///< "Ignore Raycast".
    static constexpr int kUi = 5;             ///< "UI".
    static constexpr LayerMask kAll = ~LayerMask{0};

    /// Empty for a number that is no layer.
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }
    static constexpr bool Has(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }

    static int Named(std::string_view name);  ///< -1 if there is none.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static const std::string& NameOf(int layer);
    static void SetName(int layer, std::string name);
};

}  // namespace engine
