/*
 * Finds where an object falls on the screen and, by trying points, where a finger would reach it.
 * Corners in the world are projected through a camera into one pixel rectangle. The touch queries
 * then lay a five by five grid over the part of that rectangle on the screen and ask
 * Pointers::ObjectAt what lies at each point, and ResponderFor which object answers it. A Look
 * keeps the rectangles and answers for the length of one query, so the scene must stay as it is
 * until that query returns.
 */
#include "platform/ui/Locate.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ranges>
#include <unordered_map>

#include "platform/core/Screen.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/internal/CanvasWalk.h"
#include "platform/ui/internal/Pointer.h"

namespace engine::Locate {
namespace {

/// Shares of a box at which to try a touch, the middle first.
constexpr float kProbes[] = {0.5f, 0.27f, 0.73f, 0.06f, 0.94f};

Rect WholeScreen() { return Rect::MinMax({}, Screen::Size()); }

// Four corners for a rectangle under a canvas, otherwise the eight of a box in the world. An
// enabled collider takes precedence over the renderer, and with neither all eight fall on the
// object's position.
std::vector<Vec3> CornersOf(SceneObject& object) {
    if (const Ref<RectTransform> box = object.transform().FindRect(); box && Canvas::Of(object)) {
        const auto corners = box->WorldCorners();
        return {corners.begin(), corners.end()};
    }
    Bounds bounds{object.transform().position()};
    if (const Ref<Renderer> renderer = object.GetComponent<Renderer>()) bounds = renderer->bounds();
    if (const Ref<PhysicsShape> shape = object.GetComponent<PhysicsShape>(); shape && shape->IsActiveAndEnabled()) {
        bounds = shape->bounds();
    }
    std::vector<Vec3> corners;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) corners.push_back(bounds.center + bounds.extents() * Vec3{x, y, z});
        }
    }
    return corners;
}

std::optional<Rect> Project(const std::vector<Vec3>& outline, Ref<Camera> camera) {
    std::optional<Rect> box;
    for (const Vec3 corner : outline) {
        // A point level with or behind a perspective camera has no meaningful place on the screen
        // and would stretch the box wrongly. If every corner is skipped, the result is empty.
        if (camera && !camera->orthographic && camera->WorldToScreenPoint(corner).z <= 0) continue;
        const Vec2 point = ScreenSpace::FromWorld(corner, camera);
        // The first point starts the box, so that the origin is not drawn into it. Points (10, 20)
        // and (30, 5) give a box from (10, 5) to (30, 20).
        box = box ? Rect::MinMax(Min(box->min(), point), Max(box->max(), point)) : Rect::MinMax(point, point);
    }
    return box;
}

// Only a filter that saves probing parts which cannot be hit; the search at each point still
// decides whether a touch lands.
bool TakesHits(const SceneObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->raycastTarget) || object.GetComponent<PhysicsShape>();
}

/// One look at the screen as it stands: the rectangle of each part, and what a finger would touch at each point
/// tried, each found once. Looking for every object that can be touched tries the parts below each responder, and
/// the points of a part inside another responder are tried for that one too.
class Look {
public:
    std::optional<Rect> ScreenRectOf(SceneObject& part) {
        const auto [place, isNew] = rects.try_emplace(&part);
        // A part without a rectangle is remembered as empty, so it is not projected again either.
        if (isNew) place->second = ScreenRect(part);
        return place->second;
    }

    /// What a finger at the point presses, and the object that answers it; either may be absent.
    std::pair<Ref<SceneObject>, Ref<SceneObject>> TouchAt(Vec2 point) {
        // The exact bits of both coordinates, x in the upper half: two points share an entry only
        // if they are identical, with no rounding that could mix up neighbours.
        const std::uint64_t key =
            std::uint64_t(std::bit_cast<std::uint32_t>(point.x)) << 32 | std::bit_cast<std::uint32_t>(point.y);
        const auto [place, isNew] = touches.try_emplace(key);
        if (isNew) {
            const Ref<SceneObject> hit = Pointers::ObjectAt(point);
            place->second = {hit, hit ? ResponderFor(hit) : nullptr};
        }
        return place->second;
    }

private:
    HitSearchMemo memo;  // Nothing changes on the screen while it is looked at.
    std::unordered_map<const SceneObject*, std::optional<Rect>> rects;
    std::unordered_map<std::uint64_t, std::pair<Ref<SceneObject>, Ref<SceneObject>>> touches;
};

/// Tries points on everything at and below the object that takes hits.
std::optional<Vec2> Probe(SceneObject& object, Look& look,
                          FunctionRef<bool(SceneObject& hit, const Ref<SceneObject>& responder)> accepts) {
    for (const Ref<SceneObject>& part : Descendants(object, Inactive::Skip)) {
        const std::optional<Rect> whole = TakesHits(*part) ? look.ScreenRectOf(*part) : std::nullopt;
        if (!whole || !whole->Overlaps(WholeScreen())) continue;
        for (const float y : kProbes) {
            for (const float x : kProbes) {
                // The shares are taken of the visible piece, not of the whole box: one that spans
                // x from -100 to 100 is first tried at x = 50, not at the screen's edge.
                const Vec2 point = whole->Intersection(WholeScreen()).PointAt({x, y});
                if (const auto [hit, responder] = look.TouchAt(point); hit && accepts(*hit, responder)) return point;
            }
        }
    }
    return std::nullopt;
}

// Accepts a point only if the object itself answers there, so one over a nested button with its
// own handlers is refused.
std::optional<Vec2> PointReaching(SceneObject& responder, Look& look) {
    return Probe(responder, look, [&](SceneObject&, const Ref<SceneObject>& answers) { return answers == &responder; });
}

}  // namespace

std::optional<Rect> ScreenRect(SceneObject& object) {
    if (const Ref<Canvas> canvas = Canvas::Of(object)) {
        const Ref<Camera> camera = canvas->EventCamera();
        // An overlay needs no camera; any other canvas has a place on the screen only through a
        // camera that draws there and sees it.
        if (!canvas->IsOverlay() && (!camera || !ScreenSpace::IsOnScreen(*camera) || !canvas->IsSeenBy(*camera))) {
            return std::nullopt;
        }
        return Project(CornersOf(object), camera);
    }
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The main camera is asked first and the others keep their order. The first one that draws to
    // the screen and sees the layer settles the result.
    std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return camera == Camera::Main(); });
    for (const Ref<Camera>& camera : cameras) {
        if (ScreenSpace::IsOnScreen(*camera) && camera->SeesLayer(object.layer())) {
            return Project(CornersOf(object), camera);
        }
    }
    return std::nullopt;
}

bool IsShown(SceneObject& object) {
    if (!object.IsActive()) return false;
    if (Canvas::Of(object) && (!IsOnEnabledCanvas(object) || CanvasGroup::EffectOn(object).alpha <= 0)) return false;
    const Mat4& toWorld = object.transform().localToWorld();
    // The first two columns are the object's x and y axes in the world. If either is zero it is
    // scaled flat and shows nothing, though its corners would still project to a place.
    if (toWorld.columns[0] == Vec4::Zero || toWorld.columns[1] == Vec4::Zero) return false;
    const std::optional<Rect> box = ScreenRect(object);
    return box && box->Overlaps(WholeScreen());
}

std::optional<Vec2> TouchPoint(SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    Look look;
    // On an object with handlers, keep off the buttons inside it.
    if (ResponderFor(object) == &object) {
        if (const std::optional<Vec2> point = PointReaching(object, look)) return point;
    }
    // Reached when the object has no handlers, or when others answer at every point tried, as on a
    // panel filled by its own button. A hit at or below the object is then enough, and the points
    // already tried come from the look.
    return Probe(object, look, [&](SceneObject& hit, const Ref<SceneObject>&) {
        return hit.transform().IsInside(object.transform());
    });
}

std::vector<Touchable> Touchables() {
    std::vector<Touchable> found;
    Look look;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (!root->IsActive()) continue;
        for (const Ref<SceneObject>& object : Descendants(*root, Inactive::Skip)) {
            const Ref<Selectable> control = object->GetComponent<Selectable>();
            // An object whose touches are answered by an ancestor is left out, as the ancestor is
            // listed in its own right.
            if (ResponderFor(object) != object || (control && !control->IsInteractable())) continue;
            if (const std::optional<Vec2> point = PointReaching(*object, look)) found.push_back({object, *point});
        }
    }
    return found;
}

}  // namespace engine::Locate
