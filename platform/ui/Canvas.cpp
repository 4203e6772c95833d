/*
 * Keeps a root canvas's rectangle matched to the screen or to its camera's view, and returns the
 * object's own layout once the canvas is nested. Setters, enabling and reparenting lead to Fit,
 * which sets the object's pose aside in own, drives its pivot, size and transform, and stores the
 * outcome in fitted. The next pass compares the present pose with fitted to tell values written
 * from outside from those that the fit left. Mode, event camera and scale are read from the root,
 * so that nested canvases follow it.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/internal/CanvasWalk.h"
#include "platform/ui/internal/UiService.h"

namespace engine {
namespace {

constexpr int kBeforeGames = -1000;  // A game's first hook may measure the canvas.
constexpr Vec2 kCenter{0.5f, 0.5f};

// A parent axis scaled to zero cannot be undone; the value then passes through unchanged instead
// of becoming infinite.
float Divide(float value, float by) { return by != 0 ? value / by : value; }

}  // namespace

Canvas::Canvas() { Use<UiService>().canvases.Add(*this); }

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Drawable>()
        .RunOrder(kBeforeGames)
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("fitsCameraWidth", &Canvas::fitsCameraWidth);
}

Ref<Canvas> Canvas::Of(const SceneObject& object) { return object.GetComponentInParent<Canvas>(Inactive::Include); }

bool Canvas::IsRoot() const { return &root() == this; }

// Climbs by recursion. The search starts at the parent, because from its own object it would find
// this canvas again.
Canvas& Canvas::root() const {
    const Ref<SceneObject> parent = object().parent();
    const Ref<Canvas> outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->root() : const_cast<Canvas&>(*this);
}

void Canvas::SetRenderMode(RenderMode value) {
    mode = value;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> value) {
    camera = value;
    Fit();
}

void Canvas::SetPlaneDistance(float value) {
    distance = value;
    Fit();
}

float Canvas::scaleFactor() const {
    const Canvas& top = root();
    const Ref<CanvasScaler> scaler = top.GetComponent<CanvasScaler>();
    // The mode is tested before PixelSize is called: that reads the camera of a canvas that is no
    // overlay, and a world canvas may have none.
    return top.mode != RenderMode::World && scaler && scaler->enabled() ? scaler->ScaleFor(top.PixelSize()) : 1;
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& top = root();
    if (top.mode == RenderMode::Overlay) return nullptr;
    // In Camera mode even an absent camera is returned as it is, which makes IsOverlay true; the
    // main camera stands in for world canvases alone.
    return top.camera || top.mode == RenderMode::Camera ? top.camera : Camera::Main();
}

bool Canvas::IsOverlay() const { return root().mode != RenderMode::World && !EventCamera(); }

bool Canvas::HidesWhatIsBehind() const { return ScreenCoverOf(*this) != nullptr; }

std::optional<Rect> Canvas::HiddenScreenArea() const { return HiddenScreenAreaOf(*this); }

bool Canvas::IsSeenBy(const Camera& viewer) const {
    // An overlay has no event camera, so this turns down every viewer for it.
    if (root().mode != RenderMode::World && EventCamera() != &viewer) return false;
    return Drawable::IsSeenBy(viewer);
}

// Reads this canvas's own camera while IsOverlay goes by the root's, so it is to be called on a
// root that is an overlay or has a camera.
Vec2 Canvas::PixelSize() const { return IsOverlay() ? Screen::Size() : camera->pixelRect().size(); }

void Canvas::OnEnable() {
    Fit();
    // The roots below this object are nested from now on.
    for (const Ref<Canvas>& below : Use<UiService>().canvases.Live()) {
        // A pose set aside marks a canvas that was fitted as a root. Fit now finds it nested and
        // gives the pose back.
        if (below && below->own && below != this && below->transform().IsInside(transform())) below->Fit();
    }
}

void Canvas::Fit() {
    if (!IsActiveAndEnabled()) return;
    RectTransform& area = rect();
    if (!IsRoot()) {
        GiveBackOwnPose();
        return;
    }
    if (mode == RenderMode::World) {
        own.reset();  // It stands where its transform puts it, also where a fit left it.
        if (fitsCameraWidth) FitWidthToCamera(area);
        return;
    }

    const Vec2 pixels = PixelSize();
    const float factor = scaleFactor();
    // The camera branch below divides by this height.
    if (pixels.y <= 0) return;
    const Pose now = Pose::Of(area);
    // The first fit takes the pose as found. Later ones first fold in what was written since the
    // last fit, because the lines below overwrite it.
    own = own ? own->With(now, fitted) : now;
    if (area.pivot() != kCenter) area.SetPivot(kCenter);
    // With 1600 by 1200 pixels and a factor of 2 the canvas becomes 800 by 600 units, which Place
    // scales by 2 to cover the screen again.
    if (area.size() != pixels / factor) area.SetSize(pixels / factor);

    // A camera at or below this canvas would be carried along by the very move that follows it, so
    // in that case the size is fitted but not the place.
    if (IsOverlay()) {
        Place((pixels / 2).WithZ(), Quat::Identity, factor);
    } else if (const Transform& eye = camera->transform(); !eye.IsInside(transform())) {
        // The screen's middle, which is not straight ahead while the camera's view is lowered.
        const float below = (camera->viewportCentre().y - 0.5f) * camera->ViewHeightAt(distance);
        // View height over pixels gives world units to a pixel, and factor gives pixels to a
        // canvas unit: a view 10 high on 1000 pixels at a factor of 2 makes a scale of 0.02.
        Place(eye.position() + eye.forward() * distance - eye.up() * below, eye.rotation(),
              camera->ViewHeightAt(distance) / pixels.y * factor);
    }
    // Read back from the object, so that any rounding while storing does not later pass for a
    // write from outside.
    fitted = Pose::Of(area);
}

void Canvas::FitWidthToCamera(RectTransform& area) const {
    constexpr float kSameWidth = 1e-3f;  // Of a canvas unit: nothing to lay out again.
    if (!camera) return;
    const Transform& eye = camera->transform();
    // Depth along the view direction, not the straight distance, so a canvas off to the side gets
    // the same width as one in the middle.
    const float depth = Dot(transform().position() - eye.position(), eye.forward());
    const float unit = transform().worldScale().x;
    // A view 10 high with an aspect of 1.5 is 15 world units across; at a world scale of 0.01 that
    // makes 1500 canvas units.
    const float width = Divide(camera->ViewHeightAt(depth) * camera->aspect(), unit);
    if (width > 0 && std::abs(width - area.size().x) > kSameWidth) area.SetSize({width, area.size().y});
}

void Canvas::GiveBackOwnPose() {
    if (!own) return;
    RectTransform& area = rect();
    // Values written since the last fit win over those set aside. Emptying own afterwards lets the
    // next fit as a root start from the pose it then finds.
    own->With(Pose::Of(area), fitted).ApplyTo(area);
    own.reset();
}

// Takes a pose in world space and stores it relative to the parent. A world scale of 2 under a
// parent scaled by 4 becomes a local 0.5.
void Canvas::Place(Vec3 position, Quat rotation, float scale) {
    Transform& place = transform();
    Vec3 size = Vec3::One * scale;
    if (const Ref<Transform> parent = place.parent()) {
        const Vec3 outer = parent->worldScale();
        position = parent->InverseTransformPoint(position);
        rotation = parent->rotation().Inverse() * rotation;
        size = {Divide(scale, outer.x), Divide(scale, outer.y), Divide(scale, outer.z)};
    }
    // Any write makes the whole subtree recompute its matrices.
    if (place.localPosition() != position) place.SetLocalPosition(position);
    if (place.localRotation() != rotation.Normalized()) place.SetLocalRotation(rotation);
    if (place.localScale() != size) place.SetLocalScale(size);
}

void Canvas::Draw(Painter& painter) { DrawCanvas(*this, painter); }

Canvas::Pose Canvas::Pose::Of(const RectTransform& area) {
    const Transform& place = area.transform();
    return {.pivot = area.pivot(),
            .sizeDelta = area.sizeDelta(),
            .position = area.anchoredPosition().WithZ(place.localPosition().z),
            .rotation = place.localRotation(),
            .scale = place.localScale()};
}

void Canvas::Pose::ApplyTo(RectTransform& area) const {
    Transform& place = area.transform();
    area.SetPivot(pivot);
    area.SetSizeDelta(sizeDelta);
    area.SetAnchoredPosition(position.xy());
    // Comes after the anchored position, which settles x and y; only the depth is replaced here.
    place.SetLocalPosition(place.localPosition().WithZ(position.z));
    place.SetLocalRotation(rotation);
    place.SetLocalScale(scale);
}

Canvas::Pose Canvas::Pose::With(const Pose& now, const Pose& fitted) const {
    // By axis, since a game may move or size an object along one of them.
    const auto pick = [](float own, float now, float fitted) { return now != fitted ? now : own; };
    // If the object's own x is 10 and the fit left 0, a present 0 keeps 10, while a present 25 is
    // taken as a new own value. A write that equals the fitted value cannot be told from none.
    Pose kept = *this;
    for (int axis = 0; axis < 2; ++axis) {
        kept.pivot[axis] = pick(pivot[axis], now.pivot[axis], fitted.pivot[axis]);
        kept.sizeDelta[axis] = pick(sizeDelta[axis], now.sizeDelta[axis], fitted.sizeDelta[axis]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        kept.position[axis] = pick(position[axis], now.position[axis], fitted.position[axis]);
        kept.scale[axis] = pick(scale[axis], now.scale[axis], fitted.scale[axis]);
    }
    // Compared as a whole, since single components of a quaternion mean nothing by themselves.
    if (now.rotation != fitted.rotation) kept.rotation = now.rotation;
    return kept;
}

}  // namespace engine
