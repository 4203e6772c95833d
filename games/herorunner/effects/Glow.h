#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCommands.h"
#include "platform/scene/Component.h"

namespace Kestro {

class CustomGlowObj;

/// The glowing objects, each once, in the order they came.
class CustomGlowSystem {
public:
    static CustomGlowSystem& instance();

    /// A listed object moves to the end.
    void Add(CustomGlowObj& glowing);
    void Remove(const CustomGlowObj& glowing);
    const std::vector<engine::Ref<CustomGlowObj>>& Objects() const { return m_GlowObjs; }

private:
    std::vector<engine::Ref<CustomGlowObj>> m_GlowObjs;
};

/// Marks its object as glowing, with the material it glows in.
class CustomGlowObj final : public engine::Component {
public:
    static void Describe(engine::Type<CustomGlowObj>& type);

    engine::Ref<engine::Material> glowMaterial;

private:
    void OnEnable() override { CustomGlowSystem::instance().Add(*this); }
    void OnStart() override { CustomGlowSystem::instance().Add(*this); }
    void OnDisable() override { CustomGlowSystem::instance().Remove(*this); }
};

/// Beside a renderer: draws every glowing object in its glow material into a map of each camera's size, which the
/// camera's shaders see as "_GlowMap". A camera's list is recorded the first time it is about to draw this object, and
/// replayed unchanged, so objects that start or stop glowing show only once this component is enabled again.
class CustomGlowRenderer final : public engine::Component {
public:
    static void Describe(engine::Type<CustomGlowRenderer>& type);

private:
    void OnCreate() override;
    void OnEnable() override { CleanUp(); }
    void OnDisable() override { CleanUp(); }

    /// Before every drawing of the screen, for each camera that will draw this object.
    void BeforeDrawing();
    void WillRender(engine::Camera& camera);
    void CleanUp();

    std::shared_ptr<engine::RenderCommands> m_GlowBuffer;
    std::vector<std::pair<engine::Ref<engine::Camera>, std::shared_ptr<engine::RenderCommands>>> m_Cameras;
};

/// Runs a full-screen material over its camera's finished picture, and has the camera render its depth texture.
class PostProcess final : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostProcess>& type);

    engine::Ref<engine::Material> material;

private:
    void OnStart() override;
    void OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) override;

    engine::Ref<engine::Camera> cam;
};

}  // namespace Kestro
