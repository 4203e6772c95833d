#include "games/herorunner/effects/Glow.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"
#include "platform/render/Graphics.h"

namespace Kestro {
namespace {

engine::PerLaunch<CustomGlowSystem> registry;

}  // namespace

CustomGlowSystem& CustomGlowSystem::instance() { return *registry; }

void CustomGlowSystem::Add(CustomGlowObj& glowing) {
    Remove(glowing);
    m_GlowObjs.emplace_back(glowing);
}

void CustomGlowSystem::Remove(const CustomGlowObj& glowing) {
    std::erase_if(m_GlowObjs, [&](const engine::Ref<CustomGlowObj>& each) { return !each || each == &glowing; });
}

void CustomGlowObj::Describe(engine::Type<CustomGlowObj>& type) {
    type.Field("glowMaterial", &CustomGlowObj::glowMaterial);
}

void PostProcess::Describe(engine::Type<PostProcess>& type) { type.Field("material", &PostProcess::material); }

void PostProcess::OnStart() {
    cam = GetComponent<engine::Camera>();
    // A material from a bundle takes the shader of its name that this build has.
    if (material) material->SetShaderName(material->shaderName());
}

void PostProcess::OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) {
    if (material) {
        engine::Graphics::Blit(source, destination, *material);
    } else {
        engine::Graphics::Blit(source, destination);
    }
}

}  // namespace Kestro
