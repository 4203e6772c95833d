#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Renderer;
class Transform;
}  // namespace engine

namespace Zipwick {

/// One thing that a line carousel places: the carousel moves its node, and tells it when it is shown and how it is
/// highlighted in the middle.
class Carousel3DElem {
public:
    /// `transform` may be absent: the carousel then only shows and steps the element.
    Carousel3DElem(engine::Ref<engine::Transform> transform, bool ignoreHighlight);
    virtual ~Carousel3DElem() = default;

    virtual void SetVisible(bool /*show*/) {}
    virtual void Update(float /*dt*/) {}  ///< Seconds.
    /// The world rotation of the element in the middle, unless it ignores the highlight.
    virtual void SetHighlightRot(engine::Quat rotation);
    virtual void SetHighlightScale(engine::Vec3 scale);
    /// Destroys the element's object.
    virtual void Destroy();

    engine::Ref<engine::Transform> transform;
    bool ignoreHighlight;
};

/// A picture on a world canvas, which always turns its back to the canvas's camera: the picture is drawn mirrored,
/// so that it reads the right way round. It keeps the carousel's scale and rotation in the middle too.
class CanvasCarouselElement final : public Carousel3DElem {
public:
    CanvasCarouselElement(engine::Ref<engine::Transform> transform, engine::Ref<engine::Canvas> canvas);

    void SetVisible(bool show) override;
    void Update(float dt) override;

    engine::Ref<engine::Canvas> canvas;
};

/// A model; a hidden one is only moved out of the camera's sight.
class MeshCarouselElement final : public Carousel3DElem {
public:
    MeshCarouselElement(engine::Ref<engine::Transform> transform, std::vector<engine::Ref<engine::Renderer>> renderers,
                        bool ignoreHighlight);

    std::vector<engine::Ref<engine::Renderer>> renderers;
};

/// Places a window of its elements side by side around `currIndex`, each frame: the one in the middle takes its
/// highlight rotation and scale, the others stand back and shrink with their distance in slots. An `xOffset` of
/// one `elemDistance` shifts the row by a slot. Its owner fills the elements and feeds the index and offset.
class Carousel3Dv2 final : public engine::Component {
public:
    static void Describe(engine::Type<Carousel3Dv2>& type);

    /// Where an element that is not shown waits, out of the camera's view.
    static constexpr engine::Vec3 kHiddenPlace{0, -100, 0};

    /// The carousel's own part of a frame; its update calls it with the frame time.
    void Place(float dt);

    std::vector<std::unique_ptr<Carousel3DElem>> elements;
    /// For each element, a node whose local scale is its scale in the middle; entries may be absent.
    std::vector<engine::Ref<engine::Transform>> highlightTransforms;
    int currIndex = 0;
    float xOffset = 0;  ///< Sideways, in scene units.
    float elemDistance = 2;
    int neighborDisplayLimit = 5;  ///< Elements shown on each side of the middle.
    float neighborScaleDelta = 1;  ///< Scale lost per slot of distance.
    float neighborZOffset = 0;     ///< Depth added per slot of distance.
    /// May be absent. Its local rotation is the middle element's rotation.
    engine::Ref<engine::Transform> itemRotation;

private:
    void OnUpdate() override;
    void PlaceInSlot(Carousel3DElem& element, std::size_t index, int slot);
};

/// Stands its elements on an ellipse round itself, `currIndex` in front; those on the back half are switched off.
/// Its scene sets everything; nothing drives it.
class Carousel3D final : public engine::Component {
public:
    static void Describe(engine::Type<Carousel3D>& type);

    void Place();

    std::vector<engine::Ref<engine::Transform>> elements;  ///< In ring order.
    float radiusX = 0, radiusZ = 0;
    float angleOffset = 0;    ///< Radians.
    float neighborScale = 0;  ///< Kept for the scenes; the ring does not read it.
    int currIndex = 0;
    /// May be absent. Its local rotation is the front element's rotation.
    engine::Ref<engine::Transform> itemRotation;

private:
    void OnUpdate() override;
};

}  // namespace Zipwick
