/*
 * Draws outside the regular frame and reads pixels back. Reading first draws what the picture
 * depends on, the whole screen or the cameras aimed at a target, so it costs a drawing each time.
 * Blit() goes through DrawInto(), which runs a painter over the target.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Screen.h"
#include "platform/render/internal/Batcher.h"
#include "platform/render/internal/Passes.h"
#include "platform/render/internal/RenderService.h"

namespace engine::Graphics {
namespace {

constexpr std::pair<std::string_view, int> kSortingLayers[] = {{"Background", -1}, {"Foreground", 1}, {"UI", 2}};

Bitmap Crop(const Bitmap& whole, const Rect& pixels) {
    Bitmap part(Math::ToInt(pixels.width), Math::ToInt(pixels.height));
    // The negative offset brings the rectangle's corner to (0, 0): with x at 10, column 10 lands
    // in column 0. What lies beyond the whole picture stays transparent.
    part.Paste(whole, Math::ToInt(-pixels.x), Math::ToInt(-pixels.y));
    return part;
}

bool IsEmpty(const Texture& texture) { return texture.width() == 0 || texture.height() == 0; }

}  // namespace

Bitmap ReadScreen() { return ReadScreen(Rect::MinMax({}, Screen::Size())); }

Bitmap ReadScreen(const Rect& pixels) {
    RenderService& service = Use<RenderService>();
    service.DrawScreen();
    Bitmap picture = service.device().Read(service.screen(), pixels);
    // Replaces whatever alpha the drawing left, so the picture is opaque.
    for (Color32& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

Bitmap Read(const RenderTarget& target) {
    beforeDrawing().Raise();
    // Calls DrawCamera() and not Render(), which would raise beforeDrawing again for each camera.
    // They draw in order of depth, so deeper values paint over lower ones.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->targetTexture == &target) DrawCamera(*camera);
    }
    return target.bitmap();
}

Bitmap Read(const RenderTarget& target, const Rect& pixels) { return Crop(Read(target), pixels); }

void Blit(const Texture& source, RenderTarget& destination) {
    Blit(source, destination, Use<RenderService>().PlainMaterial(Shader::kCopy));
}

void Blit(const Texture& source, RenderTarget& destination, const Material& material) {
    DrawInto(destination, [&](Painter& painter) {
        painter.DrawRect(Rect::MinMax({}, destination.size()), {0, 0, 1, 1}, Mat4::Identity, {&source, &material});
    });
}

void Clear(RenderTarget& target, Color color) {
    if (!IsEmpty(target)) Use<RenderService>().device().Clear(target, Rect::MinMax({}, target.size()), color);
}

void DrawInto(RenderTarget& target, const std::function<void(Painter&)>& paint) {
    // For an empty target `paint` is not called at all.
    if (IsEmpty(target)) return;
    const View view = View::Flat(target);
    Batcher painter(Use<RenderService>().device(), view);
    paint(painter);
    // Ends whatever `paint` left pushed; the flush then sends what is still batched, and without
    // it the last shapes would be missing.
    painter.PopAll();
    painter.Flush();
}

Event<>& beforeDrawing() { return Use<RenderService>().beforeDrawing; }

Event<Painter&>& onTop() { return Use<RenderService>().onTop; }

int SortingLayer(std::string_view name) {
    for (const auto& [known, value] : kSortingLayers) {
        if (known == name) return value;
    }
    // Unnamed layers thus stand between "Background" at -1 and "Foreground" at 1.
    return 0;
}

int drawCalls() { return Use<RenderService>().screenDrawCalls; }

}  // namespace engine::Graphics
