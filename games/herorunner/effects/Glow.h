#pragma once

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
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

/// Runs a full-screen material over its camera's finished picture.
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
