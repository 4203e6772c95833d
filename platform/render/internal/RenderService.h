#pragma once

#include <map>

#include "platform/core/Service.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quality.h"
#include "platform/render/gl/Context.h"
#include "platform/render/internal/Roster.h"

namespace engine {

class Device;

/// The engine-wide state of drawing: the window, what there is to draw, and the assets that all games share.
/// The context, the device and the shared assets are made on first use; all but the context go with the clean-up.
class RenderService final : public Service {
public:
    RenderService();
    ~RenderService() override;

    gl::Context& context();
    Device& device();
    /// What cameras without a target draw into. It has the screen's size.
    RenderTarget& screen();
    /// Draws cameras, overlays and what lies on top into screen().
    void DrawScreen();

    Ref<Shader> FindShader(std::string_view name);
    Shader& AddShader(std::string_view name, std::string_view source);
    /// What draws a renderer that has no material.
    const Material& PlainMaterial(std::string_view shaderName);
    Mesh& PrimitiveMesh(Primitive shape);
    /// One of the two targets between which image effects pass a picture.
    RenderTarget& EffectTarget(int index, int width, int height);

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<Light> lights;
    Roster<Environment> environments;
    Event<> beforeDrawing;
    Event<Painter&> onTop;
    ValueBlock globals;
    Quality quality;
    int screenDrawCalls = 0;

private:
    /// The window follows the screen when a game turns it, and the screen follows the window when the user drags it
    /// to another shape. A window of the screen's shape but another size shows the screen scaled.
    void MatchWindow();
    void DrawScenes();
    void DrawOnTop();

    std::unique_ptr<gl::Context> openContext;
    std::unique_ptr<Device> openDevice;
    gl::Size knownWindow;
    gl::Size knownScreen;
    bool showsWindow;
    bool isTopDrawn = false;
    bool holdsDeleted = false;  ///< A clean-up has deleted what the driver may still hold.

    Ref<RenderTarget> screenTarget;
    std::array<Ref<RenderTarget>, 2> effectTargets;
    std::map<std::string, Ref<Shader>, std::less<>> shaders;
    std::map<std::string_view, Ref<Material>> plainMaterials;
    std::map<Primitive, Ref<Mesh>> primitives;
};

}  // namespace engine
