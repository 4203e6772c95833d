#pragma once

#include "platform/scene/Layers.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

/// While enabled, makes things touchable: it finds them under a screen point for `Pointers`.
class Raycaster : public Component {
public:
    /// Front to back.
    virtual std::vector<PointerHit> Raycast(Vec2 screen) = 0;
};

/// Beside a canvas: finds the graphics whose nearest canvas that is. A nested canvas needs its own.
class GraphicRaycaster final : public Raycaster {
public:
    std::vector<PointerHit> Raycast(Vec2 screen) override;
};

/// Beside a camera: finds colliders on the layers that both the camera and `eventMask` have. A camera that draws into
/// a texture finds them through its window (see `ScreenSpace`), and none where no window shows its texture.
class ColliderRaycaster : public Raycaster {
public:
    ColliderRaycaster();
    static void Describe(Type<ColliderRaycaster>& type);

    std::vector<PointerHit> Raycast(Vec2 screen) final;

    LayerMask eventMask = Layers::kAll;

private:
    /// `pixels` are the camera's own.
    virtual std::vector<PointerHit> Cast(const Camera& camera, Vec2 pixels, LayerMask layers) const = 0;
};

class PhysicsRaycaster final : public ColliderRaycaster {
private:
    std::vector<PointerHit> Cast(const Camera& camera, Vec2 pixels, LayerMask layers) const override;
};

/// Finds each 2D collider where the ray meets the plane of its object's depth, between the clipping planes. They are
/// ordered as the renderers beside them are drawn.
class Physics2DRaycaster final : public ColliderRaycaster {
private:
    std::vector<PointerHit> Cast(const Camera& camera, Vec2 pixels, LayerMask layers) const override;
};

}  // namespace engine
