/*
 * Picks the material for a layer's blend number, counted from the dialect's normal one: the next
 * number adds and the one after multiplies. Each material is fetched when first asked for and then
 * kept for all layers until `Clear`.
 */
#include "frameworks/pavo/kinetra/BlendMaterials.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/Material.h"

namespace Pavo::BlendMaterials {
using namespace engine;
namespace {

struct Shared {
    Ref<Material> additive;
    Ref<Material> multiply;
};
PerLaunch<Shared> shared;

Ref<Material> Fetch(Ref<Material>& kept, std::string_view bundle, std::string_view asset, std::string_view shader) {
    // `kept` is the shared slot itself, so a load that gave null is tried again at the next
    // request.
    if (!kept) kept = bundle.empty() ? Material::Create(shader) : AssetManager::Load<Material>(bundle, asset);
    return kept;
}

}  // namespace

Ref<Material> For(int blendMode, const DisplayTraits& traits) {
    const int normal = traits.dialect.normalBlend;
    const std::string_view bundle = traits.materialBundle;
    if (blendMode == normal + 1) return Fetch(shared->additive, bundle, kAdditive, Shader::kAdditive);
    if (blendMode == normal + 2) return Fetch(shared->multiply, bundle, kMultiply, Shader::kMultiply);
    // With a bundle, an unknown number falls back to null without a report.
    if (blendMode != normal && bundle.empty()) {
        AppLog::Error(fmt::format("Blend mode not supported [{}] - Shader not found!", blendMode));
    }
    return nullptr;
}

void Clear() {
    if (shared.Exists()) *shared = {};
}

}  // namespace Pavo::BlendMaterials
