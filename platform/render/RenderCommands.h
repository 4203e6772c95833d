#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Owned.h"
#include "platform/render/Texture.h"

namespace engine {

class Camera;
class Material;
class Renderer;

/// Drawing steps recorded once and replayed, unchanged, each time a camera that holds them draws
/// (Camera::AddCommands). Its temporary targets are its own, so two cameras with a list each never share one; they
/// last as long as the list.
///
///     auto glow = std::make_shared<RenderCommands>("Glow map");
///     glow->GetTemporaryTarget("_Glow");  // the camera's pixel size
///     glow->SetRenderTarget("_Glow");
///     glow->ClearRenderTarget(Color::Clear);
///     glow->DrawRenderer(renderer, glowMaterial);
///     glow->SetGlobalTexture("_GlowMap", "_Glow");
///     camera.AddCommands(CameraStage::BeforeOpaque, glow);
class RenderCommands {
public:
    explicit RenderCommands(std::string name) : listName(std::move(name)) {}

    const std::string& name() const { return listName; }
    std::size_t size() const { return steps.size(); }

    /// A width or height of -1 is the camera's, in pixels.
    void GetTemporaryTarget(std::string_view name, int width = -1, int height = -1,
                            TextureFilter filter = TextureFilter::Bilinear);
    /// Until the next one, clears and draws go to the temporary target of that name; before the first, nowhere.
    void SetRenderTarget(std::string_view name);
    /// Colour, depth and stencil.
    void ClearRenderTarget(Color color);
    /// Draws it as the camera sees it, with this material in place of its own. One that has gone is skipped.
    void DrawRenderer(Renderer& renderer, Material& material);
    /// Shader::Globals() gets the temporary target of that name.
    void SetGlobalTexture(std::string_view name, std::string_view target);

    /// Replays the steps for a camera that is drawing.
    void Run(const Camera& camera);
    /// Absent until a replay has made it.
    Ref<RenderTarget> TemporaryTarget(std::string_view name) const;

private:
    struct GetTarget {
        std::string name;
        int width, height;
        TextureFilter filter;
    };
    struct SetTarget {
        std::string name;
    };
    struct ClearTarget {
        Color color;
    };
    struct DrawWith {
        Ref<Renderer> renderer;
        Ref<Material> material;
    };
    struct SetGlobal {
        std::string name, target;
    };
    using Step = std::variant<GetTarget, SetTarget, ClearTarget, DrawWith, SetGlobal>;

    /// Runs one step; the current target is the one SetTarget chose.
    void Run(const Camera& camera, const Step& step, RenderTarget*& current);

    std::string listName;
    std::vector<Step> steps;
    std::map<std::string, Owned<RenderTarget>, std::less<>> targets;
};

}  // namespace engine
