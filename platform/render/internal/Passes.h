#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Rect.h"

namespace engine {

class Camera;
class Drawable;
class RenderTarget;

/// Which of what a camera sees one drawing takes. A frame draws what lies on a screen camera's sorting layers over the
/// overlays after them; a camera drawn alone draws all of it.
enum class CameraShare { All, UnderOverlays };

/// Clears, then draws the sky and all that the camera sees, then runs its image effects.
void DrawCamera(Camera& camera);
/// The same, of the drawables that were enabled when the frame's drawing began: a frame takes them once for all its
/// cameras and its overlays, as drawing changes none of them. One that has gone or been disabled since is left out.
/// With `hidden`, a rectangle of its target that is painted over, opaque, before anything reads the picture: it is
/// marked as covered at the near plane first, so that what the camera draws there with a depth test is not shaded.
void DrawCamera(Camera& camera, std::span<const Ref<Drawable>> drawables, CameraShare share,
                std::optional<Rect> hidden = std::nullopt);
/// For each of a frame's cameras, in their order, what of the screen it need not shade: the largest rectangle that one
/// drawable drawn after it paints opaque (Drawable::HiddenScreenArea). None for a camera whose picture is read before
/// that, by its own image effects or a later screen camera's, or whose depth there a later camera keeps.
std::vector<std::optional<Rect>> HiddenScreenAreas(std::span<const Ref<Camera>> cameras,
                                                   std::span<const Ref<Drawable>> drawables);

/// From the last one that hides the screen, if any.
void DrawOverlays(RenderTarget& screen, std::span<const Ref<Drawable>> drawables);
/// What a screen camera sees on its sorting layers over the overlays (Camera::overOverlaysFromLayer), with neither a
/// clear nor image effects. A camera that draws into a texture drew it all before.
void DrawOverOverlays(Camera& camera, std::span<const Ref<Drawable>> drawables);
/// Whether an overlay among them hides the whole screen, so that the cameras that draw on it need not.
bool IsScreenHiddenByAnOverlay(std::span<const Ref<Drawable>> drawables);

}  // namespace engine
