#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace engine {

/// Drawing on demand, and reading what was drawn.
///
/// With a window every frame is drawn. Without one nothing is, and no graphics context exists, until one of these
/// operations needs it.
namespace Graphics {

/// Draws the scenes as they are now, and returns the screen's picture, or a rectangle of it.
Bitmap ReadScreen();
Bitmap ReadScreen(const Rect& pixels);
/// A target's picture, after the enabled cameras that aim at it have drawn.
Bitmap Read(const RenderTarget& target);
Bitmap Read(const RenderTarget& target, const Rect& pixels);

/// Covers `destination` with `source`, which the material's shader sees as "_MainTex" and blends as it says.
void Blit(const Texture& source, RenderTarget& destination);
void Blit(const Texture& source, RenderTarget& destination, const Material& material);
void Clear(RenderTarget& target, Color color);
/// Paints over what the target holds, one unit to a pixel from its bottom-left corner.
void DrawInto(RenderTarget& target, const std::function<void(Painter&)>& paint);

/// Raised before the screen or a camera is drawn, for textures whose pictures are made only when they are needed.
Event<>& beforeDrawing();

/// Raised after the overlays whenever the screen is drawn; one unit is a pixel from the bottom-left corner.
Event<Painter&>& onTop();

/// The value for Drawable::sortingLayer that a name stands for: 0 for "Default" and for unknown names.
int SortingLayer(std::string_view name);

/// Draw calls that the last drawing of the screen took.
int drawCalls();

}  // namespace Graphics
}  // namespace engine
