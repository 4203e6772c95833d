/*
 * Draws registered glowing objects into a texture that shaders read as the glow map, and passes a
 * camera's picture through a material. Before drawing, the glow renderer looks for cameras that
 * see it and gives each new one a recorded command buffer. The buffers stay attached until the
 * component is found inactive, when they are removed and the list is emptied. The list of glowing
 * objects is shared through one registry.
 */
#include "games/herorunner/effects/Glow.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace Kestro {
namespace {

engine::PerLaunch<CustomGlowSystem> registry;

constexpr std::string_view kTemporaryMap = "_Temp1";
constexpr std::string_view kGlowMap = "_GlowMap";

}  // namespace

CustomGlowSystem& CustomGlowSystem::instance() { return *registry; }

void CustomGlowSystem::Add(CustomGlowObj& glowing) {
    // Removing first keeps an object from being listed, and so drawn, twice.
    Remove(glowing);
    m_GlowObjs.emplace_back(glowing);
}

void CustomGlowSystem::Remove(const CustomGlowObj& glowing) {
    // Also drops entries whose object is gone.
    std::erase_if(m_GlowObjs, [&](const engine::Ref<CustomGlowObj>& each) { return !each || each == &glowing; });
}

void CustomGlowObj::Describe(engine::Type<CustomGlowObj>& type) {
    type.Field("glowMaterial", &CustomGlowObj::glowMaterial);
}

void CustomGlowRenderer::Describe(engine::Type<CustomGlowRenderer>&) {}

void CustomGlowRenderer::OnCreate() { engine::Graphics::beforeDrawing().Add(this, &CustomGlowRenderer::BeforeDrawing); }

void CustomGlowRenderer::BeforeDrawing() {
    // The callback is registered in OnCreate and also comes while the component is disabled, which
    // is when the buffers are taken off.
    if (!IsActiveAndEnabled()) return CleanUp();
    const engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    for (const engine::Ref<engine::Camera>& camera : engine::Camera::All()) {
        if (renderer->IsSeenBy(*camera) && camera->Sees(renderer->bounds())) WillRender(*camera);
    }
}

void CustomGlowRenderer::WillRender(engine::Camera& camera) {
    // A buffer is recorded once per camera; adding one on every call would pile up copies. The
    // objects drawn are those listed at that moment, until CleanUp clears the list and a new
    // recording is made.
    if (std::ranges::any_of(m_Cameras, [&](const auto& each) { return each.first == &camera; })) return;
    m_GlowBuffer = std::make_shared<engine::RenderCommands>("Glow map buffer");
    // `m_GlowBuffer` is replaced for the next camera, so this list is what CleanUp relies on to
    // find them all.
    m_Cameras.emplace_back(camera, m_GlowBuffer);

    // The map takes the camera's size; the device gives it depth as soon as a glowing object is drawn.
    m_GlowBuffer->GetTemporaryTarget(kTemporaryMap, -1, -1, engine::TextureFilter::Bilinear);
    m_GlowBuffer->SetRenderTarget(kTemporaryMap);
    m_GlowBuffer->ClearRenderTarget(engine::Color::Clear);
    for (const engine::Ref<CustomGlowObj>& glowing : CustomGlowSystem::instance().Objects()) {
        if (!glowing) continue;
        const engine::Ref<engine::Renderer> drawn = glowing->GetComponent<engine::Renderer>();
        if (drawn && glowing->glowMaterial) m_GlowBuffer->DrawRenderer(*drawn, *glowing->glowMaterial);
    }
    m_GlowBuffer->SetGlobalTexture(kGlowMap, kTemporaryMap);
    camera.AddCommands(engine::CameraStage::BeforeOpaque, m_GlowBuffer);
}

void CustomGlowRenderer::CleanUp() {
    for (const auto& [camera, commands] : m_Cameras) {
        // The stage must match the one used in WillRender. A camera that no longer exists is
        // skipped.
        if (camera) camera->RemoveCommands(engine::CameraStage::BeforeOpaque, *commands);
    }
    m_Cameras.clear();
}

void PostProcess::Describe(engine::Type<PostProcess>& type) { type.Field("material", &PostProcess::material); }

void PostProcess::OnStart() {
    cam = GetComponent<engine::Camera>();
    if (cam) cam->rendersDepthTexture = true;
    // A material from a bundle takes the shader of its name that this build has.
    if (material) material->SetShaderName(material->shaderName());
}

void PostProcess::OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) {
    if (material) {
        engine::Graphics::Blit(source, destination, *material);
    } else {
        // Without a material the picture is still copied, as the destination would otherwise not
        // be filled.
        engine::Graphics::Blit(source, destination);
    }
}

}  // namespace Kestro
