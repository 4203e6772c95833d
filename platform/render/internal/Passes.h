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
/// What of the screen a camera need not shade, as one drawable drawn after it paints that rectangle opaque
/// (Drawable::HiddenScreenArea).
struct CoveredArea {
    /// Marked as covered at the near plane before the camera draws, so that what it draws there with a depth test is
    /// not shaded. None for a camera whose picture is read before it is painted over, by its own image effects or a
    /// later screen camera's, or whose depth there a later camera keeps.
    std::optional<Rect> beneath;
    /// Left out of the pass in which the last of the camera's image effects writes into the screen: the effects read
    /// the picture there, but nothing reads what they make of it. Only for the last camera whose effects read the
    /// screen.
    std::optional<Rect> effectsResult;
};

/// The same, of the drawables that were enabled when the frame's drawing began: a frame takes them once for all its
/// cameras and its overlays, as drawing changes none of them. One that has gone or been disabled since is left out.
void DrawCamera(Camera& camera, std::span<const Ref<Drawable>> drawables, CameraShare share,
                const CoveredArea& hidden = {});
/// For each of a frame's cameras, in their order, what of the screen it need not shade.
std::vector<CoveredArea> HiddenScreenAreas(std::span<const Ref<Camera>> cameras,
                                           std::span<const Ref<Drawable>> drawables);

/// From the last one that hides the screen, if any.
void DrawOverlays(RenderTarget& screen, std::span<const Ref<Drawable>> drawables);
/// What a screen camera sees on its sorting layers over the overlays (Camera::overOverlaysFromLayer), with neither a
/// clear nor image effects. A camera that draws into a texture drew it all before.
void DrawOverOverlays(Camera& camera, std::span<const Ref<Drawable>> drawables);
/// Whether an overlay among them hides the whole screen, so that the cameras that draw on it need not.
bool IsScreenHiddenByAnOverlay(std::span<const Ref<Drawable>> drawables);

}  // namespace engine
