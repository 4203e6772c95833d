/*
 * Records drawing steps as values in a list and replays them in that order for a camera. The
 * recording methods only append; Run visits each step and hands along the current target, which a
 * SetTarget step chooses and the clears and draws after it use. Temporary targets are kept by name
 * from one replay to the next, so a step that uses a name has to come after the one that makes it.
 */
#include "platform/render/RenderCommands.h"

#include "platform/core/Guard.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/internal/Batcher.h"
#include "platform/render/internal/RenderService.h"

namespace engine {
namespace {

// Merges several lambdas into one callable, from which std::visit picks the one that fits the
// step. A kind of step with no lambda does not compile.
template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};

// Null for a name that no GetTarget step has made yet. The map's transparent comparison lets a
// view be looked up without building a string.
RenderTarget* Found(const std::map<std::string, Owned<RenderTarget>, std::less<>>& targets, std::string_view name) {
    const auto found = targets.find(name);
    return found == targets.end() ? nullptr : found->second.Get();
}

}  // namespace

void RenderCommands::GetTemporaryTarget(std::string_view name, int width, int height, TextureFilter filter) {
    // The name is copied, because the step outlives the view it came in.
    steps.emplace_back(GetTarget{std::string(name), width, height, filter});
}

void RenderCommands::SetRenderTarget(std::string_view name) { steps.emplace_back(SetTarget{std::string(name)}); }

void RenderCommands::ClearRenderTarget(Color color) { steps.emplace_back(ClearTarget{color}); }

void RenderCommands::DrawRenderer(Renderer& renderer, Material& material) {
    steps.emplace_back(DrawWith{renderer, material});
}

void RenderCommands::SetGlobalTexture(std::string_view name, std::string_view target) {
    steps.emplace_back(SetGlobal{std::string(name), std::string(target)});
}

Ref<RenderTarget> RenderCommands::TemporaryTarget(std::string_view name) const { return Found(targets, name); }

void RenderCommands::Run(const Camera& camera) {
    // Null at the start of each replay, so that a target chosen in the last one does not carry
    // over.
    RenderTarget* current = nullptr;
    for (const Step& step : steps) Run(camera, step, current);
}

void RenderCommands::Run(const Camera& camera, const Step& step, RenderTarget*& current) {
    Device& device = Use<RenderService>().device();
    std::visit(Overloaded{
                   [&](const GetTarget& get) {
                       Owned<RenderTarget>& target = targets[get.name];
                       if (!target) target = MakeOwned<RenderTarget>();
                       // Any negative size means the camera's and is worked out at each replay, so
                       // the target follows a camera that changes size.
                       const int width = get.width < 0 ? camera.pixelWidth() : get.width;
                       const int height = get.height < 0 ? camera.pixelHeight() : get.height;
                       // At least one pixel a side: a size of 0 by 40 becomes 1 by 40.
                       target->Resize(std::max(width, 1), std::max(height, 1));
                       target->filter = get.filter;
                   },
                   [&](const SetTarget& set) { current = Found(targets, set.name); },
                   [&](const ClearTarget& clear) {
                       if (current) device.Clear(*current, Rect::MinMax({}, current->size()), clear.color);
                   },
                   [&](const DrawWith& draw) {
                       if (!current || !draw.renderer || !draw.material) return;
                       // The view is the camera's, but the area is that of the temporary target,
                       // which may differ in size from the camera's picture.
                       const View view{.target = *current,
                                       .viewport = Rect::MinMax({}, current->size()),
                                       .viewProjection = camera.projection() * camera.worldToView(),
                                       .camera = &camera,
                                       .eye = camera.transform().position(),
                                       .hasDepth = true,
                                       .replacement = draw.material.Get(),
                                       .culling = camera.cullingMatrix()};
                       Batcher painter(device, view);
                       Guard(draw.renderer.Get(), [&] { draw.renderer->Draw(painter); });
                       painter.PopAll();
                       // Flushed within the step, because the batcher ends with it and the next
                       // step may clear this target or publish it as a texture.
                       painter.Flush();
                   },
                   [&](const SetGlobal& set) { Shader::Globals().SetTexture(set.name, Found(targets, set.target)); },
               },
               step);
}

}  // namespace engine
