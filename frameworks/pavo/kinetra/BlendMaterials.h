#pragma once

#include "frameworks/pavo/display/DisplayTraits.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
}

/// The two materials that all additive and all multiplying layers share.
namespace Pavo::BlendMaterials {

// Their names in `DisplayTraits::materialBundle`.
inline constexpr std::string_view kAdditive = "KinetraAdditiveMobile";
inline constexpr std::string_view kMultiply = "KinetraMultiplyMobile";

/// For a layer's blend number. Absent for normal blending, and while the material's bundle is not loaded.
engine::Ref<engine::Material> For(int blendMode, const DisplayTraits& traits);
/// Forgets both, so that they are fetched again.
void Clear();

}  // namespace Pavo::BlendMaterials
