/*
 * Turns a camera's settings into its pixel rectangle, its matrices and the conversions between
 * world, viewport and screen points. pixelRect() gives aspect(), aspect() gives the height gained
 * by keeping the width, and that gain feeds the view height, the drawn field of view and the
 * viewport centre. The matrices and the point conversions both build on these, so a point
 * converted here lands where the projection draws it; a change to one side needs the same change
 * to the other. Nothing is cached, so a changed field counts from the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/render/internal/Passes.h"
#include "platform/render/internal/RenderService.h"
#include "platform/render/internal/View.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kBeforeGames = -1000;  // A game's first hook may ask for the main camera.

// An orthographic camera ignores the distance, so callers may then pass 0.
Vec2 ViewSizeAt(const Camera& camera, float distance) {
    return Vec2{camera.aspect(), 1} * camera.ViewHeightAt(distance);
}

// A zero divisor gives 0 instead of infinity or NaN, as happens for an empty pixel rectangle or a
// point at distance 0 from a perspective camera.
Vec2 Divide(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

}  // namespace

Camera::Camera() { Use<RenderService>().cameras.Add(*this); }

void Camera::Describe(Type<Camera>& type) {
    type.RunOrder(kBeforeGames)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("keepsWidthBelowAspect", &Camera::keepsWidthBelowAspect)
        .Field("keptViewFromBottom", &Camera::keptViewFromBottom)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("rendersDepthTexture", &Camera::rendersDepthTexture)
        .Field("overOverlaysFromLayer", &Camera::overOverlaysFromLayer)
        .Method("Render", &Camera::Render);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Use<RenderService>().cameras.Enabled()) {
        if (camera->object().tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all = Use<RenderService>().cameras.Enabled();
    // Stable, so cameras of equal depth keep the order that the service lists them in.
    std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return all;
}

// Each setting is assigned by hand, so a new field must be added here too. What is not assigned,
// such as the attached command lists and the depth picture, stays as it was.
void Camera::CopyFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    keepsWidthBelowAspect = other.keepsWidthBelowAspect;
    keptViewFromBottom = other.keptViewFromBottom;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    clearMode = other.clearMode;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    rect = other.rect;
    targetTexture = other.targetTexture;
    rendersDepthTexture = other.rendersDepthTexture;
    overOverlaysFromLayer = other.overOverlaysFromLayer;
    fixedAspect = other.fixedAspect;
    // A camera copied onto itself keeps the source it had, and so never borrows effects from
    // itself.
    borrowedEffects = &other == this ? other.borrowedEffects : Ref<const Camera>(other);
    transform().SetPosition(other.transform().position());
    transform().SetRotation(other.transform().rotation());
}

void Camera::Render() {
    // Handlers that make pictures on demand must run before the drawing that uses them.
    Use<RenderService>().beforeDrawing.Raise();
    DrawCamera(*this);
}

// Rounds the edges, not the size, so cameras side by side leave no gap. On a screen 101 pixels
// wide, rectangles from 0 to 0.5 and from 0.5 to 1 both put their common edge at the rounding of
// 50.5. Parts outside the screen or target are cut off first.
Rect Camera::pixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->size() : Screen::Size();
    const Rect inside = rect.Intersection({0, 0, 1, 1});
    const auto toPixel = [&](Vec2 fraction) {
        return Vec2{Math::Round(fraction.x * size.x), Math::Round(fraction.y * size.y)};
    };
    return Rect::MinMax(toPixel(inside.min()), toPixel(inside.max()));
}

int Camera::pixelWidth() const { return Math::ToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Math::ToInt(pixelRect().height); }

float Camera::aspect() const {
    if (fixedAspect > 0) return fixedAspect;
    const Rect pixels = pixelRect();
    // An empty rectangle counts as square, which keeps the divisions by the aspect finite.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::ViewHeightAt(float distance) const {
    // With a field of view of 60 degrees and a distance of 10 this is 2 * 10 * tan(30°), about
    // 11.5. An orthographicSize of 5 gives 10 at any distance.
    const float kept = orthographic ? 2 * orthographicSize : 2 * distance * std::tan(fieldOfView * Math::kDegToRad / 2);
    return kept * HeightGainedByKeepingWidth();
}

// The gain multiplies the tangent of the half angle, as ViewHeightAt() does, and not the angle
// itself: 60 degrees with a gain of 2 become about 98, not 120.
float Camera::drawnFieldOfView() const {
    const float gain = HeightGainedByKeepingWidth();
    if (gain == 1) return fieldOfView;
    return 2 * std::atan(std::tan(fieldOfView * Math::kDegToRad / 2) * gain) * Math::kRadToDeg;
}

// At an aspect of 0.5 with keepsWidthBelowAspect at 1 the gain is 2: twice the height at half the
// shape is the same width. It is never below 1.
float Camera::HeightGainedByKeepingWidth() const {
    const float shape = aspect();
    return shape > 0 && shape < keepsWidthBelowAspect ? keepsWidthBelowAspect / shape : 1;
}

Vec2 Camera::viewportCentre() const {
    const float gain = HeightGainedByKeepingWidth();
    if (keptViewFromBottom < 0 || gain == 1) return kCentre;
    // From the lower edge of the view kept in the middle to where it is asked to stand, as shares of the height.
    const float keptInTheMiddle = (1 - 1 / gain) / 2;
    // Multiplying by the aspect turns widths into shares of the height. With a gain of 2, an
    // aspect of 0.5 and keptViewFromBottom at 0.2, the kept view takes half the height and starts
    // at 0.1, so its centre is 0.5 + 0.1 - 0.25 = 0.35.
    return kCentre + Vec2{0, keptViewFromBottom * aspect() - keptInTheMiddle};
}

// Clip space is 2 units across where the viewport is 1, hence the doubling: a centre at 0.35 moves
// the picture by -0.3.
Mat4 Camera::centring() const { return Mat4::Translate(((viewportCentre() - kCentre) * 2).WithZ()); }

// Undoes the position first and then the rotation. The object's scale is left out, so scaling it
// doesn't change the view.
Mat4 Camera::worldToView() const {
    return Mat4::Rotate(transform().rotation().Inverse()) * Mat4::Translate(-transform().position());
}

Mat4 Camera::projection() const {
    if (!orthographic) return centring() * Mat4::Perspective(drawnFieldOfView(), aspect(), nearClipPlane, farClipPlane);
    const Vec2 half = ViewSizeAt(*this, 0) / 2;
    return centring() * Mat4::Orthographic(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

// For a perspective camera, a point behind it has a negative z and comes out mirrored about the
// centre, so callers must check z before they trust x and y.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = transform().InverseTransformDirection(world - transform().position());
    return (Divide(seen.xy(), ViewSizeAt(*this, seen.z)) + viewportCentre()).WithZ(seen.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

// The inverse of WorldToViewportPoint(). The z is measured along the camera's axis, not along the
// slanted line to the point.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 across = (viewport.xy() - viewportCentre()) * ViewSizeAt(*this, viewport.z);
    return transform().position() + transform().TransformDirection(across.WithZ(viewport.z));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect pixels = pixelRect();
    return Divide(screen.xy() - pixels.min(), pixels.size()).WithZ(screen.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return pixelRect().PointAt(viewport.xy()).WithZ(viewport.z); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Orthographic rays are parallel. A perspective ray heads for the point's offset at distance
    // 1.
    const Vec3 way =
        orthographic ? Vec3::Forward : ((viewport - viewportCentre()) * ViewSizeAt(*this, 1)).WithZ(1).Normalized();
    return {ViewportToWorldPoint(viewport.WithZ(nearClipPlane)), transform().TransformDirection(way)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen.WithZ()).xy());
}

// A culling projection replaces the lens alone; the box still moves and turns with the camera.
Mat4 Camera::cullingMatrix() const { return cullingProjection.value_or(projection()) * worldToView(); }

bool Camera::Sees(const Bounds& box) const { return ReachesClipSpace(box, cullingMatrix()); }

void Camera::AddCommands(CameraStage stage, std::shared_ptr<RenderCommands> commands) {
    // Null lists are dropped here, so CommandsAt() never returns one. A list attached twice is
    // held twice.
    if (commands) attached.emplace_back(stage, std::move(commands));
}

void Camera::RemoveCommands(CameraStage stage, const RenderCommands& commands) {
    // Matches by address, not content, and removes every entry of that list at the stage.
    std::erase_if(attached, [&](const auto& each) { return each.first == stage && each.second.get() == &commands; });
}

std::vector<std::shared_ptr<RenderCommands>> Camera::CommandsAt(CameraStage stage) const {
    std::vector<std::shared_ptr<RenderCommands>> found;
    for (const auto& [at, commands] : attached) {
        if (at == stage) found.push_back(commands);
    }
    return found;
}

}  // namespace engine
