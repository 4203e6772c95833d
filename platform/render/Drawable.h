#pragma once

#include <optional>

#include "platform/core/math/Geometry.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderState.h"
#include "platform/scene/Component.h"

namespace engine {

/// A component that shows something while it is enabled: a renderer, a canvas, a particle system.
///
/// A camera draws its sky, then the opaque ones, then the rest by sorting layer, sorting order, queue and
/// distance (far to near), and in the order of their making where all of that ties. Overlays follow the last camera.
/// Frames are drawn only when somebody looks, so Draw must change nothing that the game can observe.
class Drawable : public Component {
public:
    Drawable();
    static void Describe(Type<Drawable>& type);

    virtual void Draw(Painter& painter) = 0;

    /// Whether the camera draws it. By default: when the camera's mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn by no camera but over all of them, one world unit to a screen pixel.
    virtual bool IsOverlay() const { return false; }
    virtual int queue() const { return RenderQueue::kTransparent; }
    /// The world point whose distance from the camera sorts it. By default the object's position.
    virtual Vec3 sortingPoint() const;
    /// Whether it covers all that lies behind it wherever it draws, and leaves its depth there. While all the opaque
    /// ones do, the sky is drawn after them, and shaded only where it shows. An overlay that does hides the whole
    /// screen: the cameras that draw on it and the overlays before it are left out. False unless it is known.
    virtual bool HidesWhatIsBehind() const { return false; }
    /// A rectangle of the screen's pixels over which it paints every pixel opaque, or none. What the cameras before
    /// it would draw there is not shaded, when nothing reads their picture before it is painted over.
    virtual std::optional<Rect> HiddenScreenArea() const { return std::nullopt; }

    int sortingLayer = 0;  ///< Higher is in front. See Graphics::SortingLayer for names.
    int sortingOrder = 0;
};

}  // namespace engine
