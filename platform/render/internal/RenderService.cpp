#include "platform/render/internal/RenderService.h"

#include <algorithm>
#include <cstdlib>

#include "platform/assets/Bundle.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/Screen.h"
#include "platform/render/internal/Batcher.h"
#include "platform/render/internal/BuiltInShaders.h"
#include "platform/render/internal/Passes.h"

namespace engine {
namespace {

gl::Size ScreenSize() { return {Screen::Width(), Screen::Height()}; }

RenderTarget& Sized(Ref<RenderTarget>& target, int width, int height) {
    if (!target) target = MakeAsset<RenderTarget>();
    target->Resize(std::max(width, 1), std::max(height, 1));
    return *target;
}

/// Whether the first camera that draws on the screen covers all of it and clears its colour there, so that a clear of
/// the whole screen before it would be drawn over before anything showed it.
bool IsClearedByFirstCamera(std::span<const Ref<Camera>> cameras, const RenderTarget& screen) {
    const auto first =
        std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera && !camera->targetTexture; });
    if (first == cameras.end()) return false;
    const Camera& camera = **first;
    return (camera.clearMode == ClearMode::Skybox || camera.clearMode == ClearMode::SolidColor) &&
           camera.pixelRect() == Rect::MinMax({}, screen.size());
}

}  // namespace

RenderService::RenderService() : showsWindow(Application::Settings().hasWindow) {}

RenderService::~RenderService() = default;

gl::Context& RenderService::context() {
    if (!openContext) openContext = std::make_unique<gl::Context>(showsWindow, "Orvant", ScreenSize());
    return *openContext;
}

Device& RenderService::device() {
    if (!openDevice) openDevice = std::make_unique<Device>(context());
    return *openDevice;
}

RenderTarget& RenderService::screen() { return Sized(screenTarget, Screen::Width(), Screen::Height()); }

RenderTarget& RenderService::EffectTarget(int index, int width, int height) {
    return Sized(effectTargets.at(index), width, height);
}

void RenderService::DrawScreen() {
    DrawScenes();
    DrawOnTop();
}

void RenderService::DrawScenes() {
    beforeDrawing.Raise();
    device().drawCalls = 0;
    isTopDrawn = false;

    // Cameras with targets go first, so that the others show this frame's picture of them.
    std::vector<Ref<Camera>> all = Camera::All();
    std::ranges::stable_partition(all, [](const Ref<Camera>& camera) { return bool(camera->targetTexture); });
    const std::vector<Ref<Drawable>> shown = drawables.Enabled();
    // Cameras that draw on a screen which an overlay hides draw for nobody.
    const bool isHidden = IsScreenHiddenByAnOverlay(shown);
    if (!isHidden && !IsClearedByFirstCamera(all, screen()))
        device().Clear(screen(), Rect::MinMax({}, screen().size()), Color::Black);
    const std::vector<CoveredArea> hidden =
        isHidden ? std::vector<CoveredArea>(all.size()) : HiddenScreenAreas(all, shown);
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Ref<Camera>& camera = all[index];
        if (camera && (camera->targetTexture || !isHidden))
            Guard(camera.Get(), [&] { DrawCamera(*camera, shown, CameraShare::UnderOverlays, hidden[index]); });
    }
    DrawOverlays(screen(), shown);
    for (const Ref<Camera>& camera : all) {
        if (camera) Guard(camera.Get(), [&] { DrawOverOverlays(*camera, shown); });
    }
}

void RenderService::DrawOnTop() {
    if (std::exchange(isTopDrawn, true)) return;
    const View view = View::Flat(screen());
    Batcher painter(device(), view);
    onTop.Raise(painter);
    painter.Flush();
    screenDrawCalls = device().drawCalls;
}

Ref<Shader> RenderService::FindShader(std::string_view name) {
    if (const auto known = shaders.find(name); known != shaders.end() && known->second) return known->second;
    if (const auto source = BuiltInShaderSource(name)) return AddShader(name, *source);

    // Files are known by their short names: "Orchard/Wipe" may be "Wipe.shader".
    const std::string_view shortName = name.substr(name.rfind('/') + 1);
    for (const Ref<Bundle>& bundle : Bundle::All()) {
        if (const Ref<Shader> shader = bundle->Load<Shader>(shortName)) return shader;
    }
    return nullptr;
}

Shader& RenderService::AddShader(std::string_view name, std::string_view source) {
    Shader& shader = MakeAsset<Shader>();
    shader.SetName(std::string(name));
    shader.SetSource(source);
    shaders[shader.name()] = shader;
    return shader;
}

const Material& RenderService::PlainMaterial(std::string_view shaderName) {
    Ref<Material>& material = plainMaterials[shaderName];
    if (!material) material = Material::Create(shaderName);
    return *material;
}

Mesh& RenderService::PrimitiveMesh(Primitive shape) {
    Ref<Mesh>& mesh = primitives[shape];
    if (!mesh) mesh = Mesh::Create(MeshData::Of(shape));
    return *mesh;
}

void RenderService::OnPhase(Phase phase) {
    // In the first frame after a clean-up, once every service has let go of the game; the next draw may come much
    // later.
    if (phase == Phase::HostMessages && std::exchange(holdsDeleted, false) && openContext)
        openContext->LetGoOfDeleted();
    if (!showsWindow) return;
    switch (phase) {
        case Phase::HostMessages:
            // Without a display the game runs on unseen, and the failure is told once.
            showsWindow = Guard(this, [&] { context(); });
            if (showsWindow) MatchWindow();
            break;
        case Phase::Draw: DrawScenes(); break;
        case Phase::Present:
            DrawOnTop();
            device().Present(screen());
            break;
        default: break;
    }
}

namespace {
/// Whether a window of this size shows the screen undistorted, scaled, to within a pixel.
bool HasShapeOf(gl::Size window, gl::Size screen) {
    return std::abs(long(window.width) * screen.height - long(window.height) * screen.width) <=
           std::max(screen.width, screen.height);
}
}  // namespace

void RenderService::MatchWindow() {
    const gl::Size window = context().windowSize();
    if (window.width <= 0 || window.height <= 0) return;
    if (ScreenSize() != knownScreen) {
        // A game turned the screen: the window takes its shape, as large as the display has room for. The screen
        // keeps its pixels, as the phone's would, and the window shows them scaled.
        if (!HasShapeOf(window, ScreenSize())) context().ResizeWindow(ScreenSize());
    } else if (window != knownWindow && !HasShapeOf(window, ScreenSize())) {
        // The user dragged the window to another shape, or the display could not hold the one asked for.
        Screen::Resize(window.width, window.height);
    }
    knownWindow = window;
    knownScreen = ScreenSize();
}

void RenderService::CleanUp() {
    // A game's handlers with an owner went with it; the engine's own have owners that last.
    beforeDrawing.RemoveUnowned();
    onTop.RemoveUnowned();
    globals.ClearValues();
    quality = {};
    shaders.clear();
    openDevice.reset();
    holdsDeleted = true;
}

void RenderService::Count(Census& census) const {
    if (!openContext) return;
    for (const auto& [kind, count] : gl::CountObjects(*openContext)) {
        if (count > 0) census[std::string("graphics ") + kind] = count;
    }
}

}  // namespace engine
