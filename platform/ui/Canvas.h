#pragma once

#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/RectTransform.h"

namespace engine {

enum class RenderMode {
    Overlay,  ///< Over all cameras; a world unit is a screen pixel.
    Camera,   ///< Fills its camera's view at `planeDistance`. Without a camera it is an overlay.
    World,    ///< Stays where its transform puts it.
};

/// Draws the graphics at and below its object, parents before children and siblings in order. With a
/// `GraphicRaycaster` beside it, they can be touched.
///
/// A root canvas that is not in the world drives its own rectangle, position and scale, from the moment it is made.
/// It sets aside its object's own pivot, size, place, rotation and scale meanwhile, and gives them back once it is
/// nested, keeping those written since its last fit: so a canvas is laid out in its parent whether it was made before
/// or after it was put there. One that is a root again fits the screen again.
/// A nested one follows its root's mode and camera, and is drawn in its place unless it overrides the sorting.
/// Disabling a canvas hides everything below it. A camera that does not see the canvas's layer neither draws it nor
/// lets it be touched, and one that draws into a texture lets nothing be touched on the screen.
class Canvas final : public Drawable {
public:
    Canvas();
    static void Describe(Type<Canvas>& type);

    /// The nearest canvas at or above the object. May be absent.
    static Ref<Canvas> Of(const SceneObject& object);

    bool IsRoot() const;
    Canvas& root() const;

    RenderMode renderMode() const { return mode; }
    void SetRenderMode(RenderMode value);
    Ref<Camera> worldCamera() const { return camera; }
    void SetWorldCamera(Ref<Camera> value);
    float planeDistance() const { return distance; }
    void SetPlaneDistance(float value);
    /// Screen pixels to a canvas unit: 1, unless the root has a `CanvasScaler`.
    float scaleFactor() const;

    /// The camera to convert screen points with. Absent for an overlay; a world canvas without one uses the main one.
    Ref<Camera> EventCamera() const;
    /// Brings a root canvas up to date with the screen and its camera. This also happens twice in every frame.
    void Fit();

    void Draw(Painter& painter) override;
    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;
    /// An overlay hides the screen behind it where a plain image without a picture covers all of it, opaque.
    bool HidesWhatIsBehind() const override;
    /// The largest rectangle of the screen that one of its graphics paints opaque: a plain box, or the opaque middle of
    /// a simple picture.
    std::optional<Rect> HiddenScreenArea() const override;

    bool overrideSorting = false;  ///< A nested canvas sorts by its own layer and order, and escapes the masks above.
    /// A root world canvas with a camera keeps its height and takes the width that the camera sees across at it: a
    /// world laid out as tall as the view then reaches the screen's sides on every shape of screen.
    bool fitsCameraWidth = false;

private:
    /// What a root canvas drives of its object's layout.
    struct Pose {
        Vec2 pivot;
        Vec2 sizeDelta;
        Vec3 position;  ///< The anchored position, and the depth.
        Quat rotation;
        Vec3 scale;

        static Pose Of(const RectTransform& area);
        void ApplyTo(RectTransform& area) const;
        /// This pose, but with the values of `now` that differ from `fitted`: those written since the fit.
        Pose With(const Pose& now, const Pose& fitted) const;
    };

    void OnEnable() override;
    void OnParentChanged() override { Fit(); }

    Vec2 PixelSize() const;
    void Place(Vec3 position, Quat rotation, float scale);
    void GiveBackOwnPose();
    void FitWidthToCamera(RectTransform& area) const;

    RenderMode mode = RenderMode::Overlay;
    Ref<Camera> camera;
    float distance = 100;
    std::optional<Pose> own;  ///< The object's own pose, set aside while the canvas fits it as a root.
    Pose fitted;              ///< What the last fit left.
};

}  // namespace engine
