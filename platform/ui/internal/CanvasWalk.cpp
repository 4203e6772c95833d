#include "platform/ui/internal/CanvasWalk.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/core/FunctionRef.h"
#include "platform/core/Guard.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/SoftMask.h"
#include "platform/ui/internal/SoftMaskedPainter.h"
#include "platform/ui/internal/UiService.h"

namespace engine {
namespace {

/// What matters to a canvas on one object, found in one pass. All but the canvas are enabled ones.
struct Parts {
    explicit Parts(const SceneObject& object) {
        for (int index = 0; index < object.ComponentCount(); ++index) {
            Component& component = object.ComponentAt(index);
            if (Take(component, canvas) || !component.IsActiveAndEnabled()) continue;
            if (CastObject<RectTransform>(&component) || Take(component, group) || Take(component, mask) ||
                Take(component, rectMask) || Take(component, softMask) || Take(component, shadow) ||
                Take(component, outline)) {
                continue;
            }
            Take(component, graphic);
        }
    }

    template <class T>
    static bool Take(Component& component, const T*& part) {
        const T* match = CastObject<const T>(&component);
        if (match && !part) part = match;
        return match != nullptr;
    }

    /// Whether the object is hidden from `walked`, or left to a canvas that draws by itself.
    bool IsOutside(const Canvas& walked) const {
        return canvas && canvas != &walked && (!canvas->enabled() || canvas->overrideSorting);
    }

    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
    const SoftMask* softMask = nullptr;
    const Shadow* shadow = nullptr;
    const Outline* outline = nullptr;
    const Graphic* graphic = nullptr;
};

}  // namespace

struct HitSearchMemo::Table {
    std::unordered_map<const SceneObject*, Parts> parts;
};

namespace {

HitSearchMemo::Table* memo = nullptr;  ///< The innermost memo that lives.

/// The parts of an object, read once while a memo lives.
Parts PartsOf(const SceneObject& object) {
    if (!memo) return Parts(object);
    return memo->parts.try_emplace(&object, object).first->second;
}

bool DrawsByItself(const Canvas& canvas) {
    return (canvas.overrideSorting || canvas.IsRoot()) && IsOnEnabledCanvas(canvas.object());
}

CanvasGroup::Effect GroupsAbove(const Canvas& canvas) {
    const Ref<SceneObject> parent = canvas.object().parent();
    return parent ? CanvasGroup::EffectOn(*parent) : CanvasGroup::Effect{};
}

/// The engine's own plain box, square or rounded, opaque but at any rounded corners: of a colour, or of two that blend
/// downwards.
const Image* OpaquePlainBox(const Graphic& graphic, float groupsAlpha) {
    const Image* box = CastObject<const Image>(&graphic);
    const bool isOpaque = box && typeid(*box) == typeid(Image) && !box->activeSprite() && !box->material &&
                          box->imageType == ImageType::Simple && (!box->bottomColor || box->bottomColor->a == 1) &&
                          box->color.a * box->stateTint.a * groupsAlpha == 1;
    return isOpaque ? box : nullptr;
}

/// Whether it is a plain box of the engine's own, opaque all over.
bool IsOpaqueBox(const Graphic& graphic, float groupsAlpha) {
    const Image* box = OpaquePlainBox(graphic, groupsAlpha);
    return box && box->cornerRadius <= 0;
}

/// Whether its rectangle, on a canvas whose units are the screen's pixels, lies square on the screen and covers it.
bool CoversTheScreen(const Graphic& graphic) {
    const Rect area = graphic.area();
    const Mat4& toScreen = graphic.transform().localToWorld();
    const auto corner = [&](float x, float y) { return toScreen.TransformPoint({x, y, 0}); };
    const Vec3 low = corner(area.x, area.y), high = corner(area.xMax(), area.yMax());
    const Vec3 across = corner(area.xMax(), area.y), up = corner(area.x, area.yMax());
    const bool isSquare = across.y == low.y && up.x == low.x && high.x == across.x && high.y == up.y;
    return isSquare && std::min(low.x, high.x) <= 0 && std::min(low.y, high.y) <= 0 &&
           std::max(low.x, high.x) >= float(Screen::Width()) && std::max(low.y, high.y) >= float(Screen::Height());
}

/// Shows `see` each graphic below `place`, in drawing order, that paints uncut: active, inside the canvas, shown, and
/// under no soft mask, mask or clip; with the alpha of the groups above it.
void VisitUncutGraphics(const Canvas& canvas, const Transform& place, CanvasGroup::Effect groups, bool isCut,
                        FunctionRef<void(const Graphic&, float groupsAlpha)> see) {
    if (!place.object().IsActive()) return;
    const Parts parts(place.object());
    if (parts.IsOutside(canvas)) return;
    if (parts.group) groups = parts.group->Within(groups);
    // A soft mask cuts its own object's graphic too; a mask and a clip only what lies under them.
    isCut = isCut || parts.softMask;
    const bool isShown = !parts.mask || parts.mask->showMaskGraphic;
    if (parts.graphic && isShown && !isCut) see(*parts.graphic, groups.alpha);
    isCut = isCut || (parts.mask && parts.graphic) || (parts.rectMask && place.FindRect());
    for (int index = 0; index < place.ChildCount(); ++index)
        VisitUncutGraphics(canvas, place.Child(index), groups, isCut, see);
}

/// The same over the whole canvas.
void VisitUncutGraphics(const Canvas& canvas, FunctionRef<void(const Graphic&, float groupsAlpha)> see) {
    VisitUncutGraphics(canvas, canvas.transform(), GroupsAbove(canvas), false, see);
}

/// A box with rounded corners paints opaque within the rectangle whose corners lie half way round its corners' arcs,
/// where its outline has a point. Its soft edge lies within the pixel that a box's edge leaves out.
std::optional<Rect> OpaqueMiddleOfRoundedBox(const Graphic& graphic, float groupsAlpha) {
    const Image* box = OpaquePlainBox(graphic, groupsAlpha);
    if (!box || box->cornerRadius <= 0) return std::nullopt;
    const Rect area = graphic.area();
    const float radius = std::min({box->cornerRadius, area.width / 2, area.height / 2});
    const float inset = radius * (1 - std::sqrt(0.5f));
    return Rect::MinMax(area.min() + Vec2::One * inset, area.max() - Vec2::One * inset);
}

/// The part of a graphic that paints opaque, in its own units: all of a plain box, the middle of a rounded one, or the
/// opaque middle of a simple picture; with the size of a texel there, in the same units.
std::optional<std::pair<Rect, Vec2>> OpaqueAreaOf(const Graphic& graphic, float groupsAlpha) {
    if (IsOpaqueBox(graphic, groupsAlpha)) return std::pair{graphic.area(), Vec2{}};
    if (const std::optional<Rect> middle = OpaqueMiddleOfRoundedBox(graphic, groupsAlpha))
        return std::pair{*middle, Vec2{}};
    const Image* image = CastObject<const Image>(&graphic);
    const Ref<Sprite> sprite = image ? image->activeSprite() : nullptr;
    if (!sprite || typeid(*image) != typeid(Image) || image->material || image->imageType != ImageType::Simple ||
        image->preserveAspect || image->cornerRadius > 0 || image->bottomColor ||
        image->color.a * image->stateTint.a * groupsAlpha != 1)
        return std::nullopt;
    const Rect whole = sprite->rect(), middle = sprite->OpaqueMiddle(), area = graphic.area();
    if (middle.width <= 0 || middle.height <= 0 || whole.width <= 0 || whole.height <= 0) return std::nullopt;
    const Vec2 texel{area.width / whole.width, area.height / whole.height};
    return std::pair{Rect::MinMax(area.min() + (middle.min() - whole.min()) * texel,
                                  area.min() + (middle.max() - whole.min()) * texel),
                     texel};
}

/// Where a canvas's local point lands on the screen, in pixels.
Vec2 OnScreen(const Canvas& canvas, const Graphic& graphic, Vec2 local) {
    const Vec3 world = graphic.transform().TransformPoint(local.WithZ());
    const Vec3 screen = canvas.IsOverlay() ? world : canvas.EventCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

/// The screen's pixels that a graphic paints opaque, all of each, given its opaque part: none unless the part lies
/// square on the screen. A texel's colour blends with its neighbours' as it is sampled, over two texels, or over more
/// where a mipmapped picture is drawn smaller; the pixels that such blending reaches are left out.
std::optional<Rect> ScreenPixelsOf(const Canvas& canvas, const Graphic& graphic, const Rect& part, Vec2 texel) {
    constexpr float kSquare = 0.01f;  // Of a pixel, for corners that a camera's projection rounds.
    const Vec2 low = OnScreen(canvas, graphic, part.min()), high = OnScreen(canvas, graphic, part.max());
    const Vec2 across = OnScreen(canvas, graphic, {part.xMax(), part.y}),
               up = OnScreen(canvas, graphic, {part.x, part.yMax()});
    const auto near = [](float a, float b) { return std::abs(a - b) <= kSquare; };
    if (!near(across.y, low.y) || !near(up.x, low.x) || !near(high.x, across.x) || !near(high.y, up.y))
        return std::nullopt;

    const Vec2 pixelsPerUnit{(high.x - low.x) / part.width, (high.y - low.y) / part.height};
    const Vec2 texelPixels{std::abs(texel.x * pixelsPerUnit.x), std::abs(texel.y * pixelsPerUnit.y)};
    const Image* image = CastObject<const Image>(&graphic);
    const bool isMipmapped = image && image->activeSprite() && image->activeSprite()->texture &&
                             image->activeSprite()->texture->filter == TextureFilter::Mipmapped;
    const auto margin = [&](float pixels) {
        if (pixels <= 0) return 1.f;  // A plain box: only the rounding of its edges.
        return 1 + (isMipmapped && pixels < 1 ? 4 + 2 * pixels : 2 * pixels);
    };
    const Vec2 inset{margin(texelPixels.x), margin(texelPixels.y)};
    const Vec2 from = Min(low, high) + inset, to = Max(low, high) - inset;
    const Rect pixels = Rect::MinMax({std::ceil(from.x), std::ceil(from.y)}, {std::floor(to.x), std::floor(to.y)})
                            .Intersection(Rect::MinMax({}, Screen::Size()));
    if (!(pixels.width > 0 && pixels.height > 0)) return std::nullopt;
    return pixels;
}

void PaintGraphic(const Parts& parts, Painter& painter, float alpha) {
    const Graphic& graphic = *parts.graphic;
    const Mat4& toWorld = graphic.transform().localToWorld();
    const Color tint = graphic.stateTint.WithAlpha(graphic.stateTint.a * alpha);
    if (tint.a <= 0) return;

    const Color fade = Color::White.WithAlpha(tint.a);
    if (parts.shadow) {
        const Mat4 moved = toWorld * Mat4::Translate(parts.shadow->effectDistance.WithZ());
        graphic.PaintSilhouette(painter, moved, parts.shadow->effectColor * fade, {});
    }
    if (parts.outline) {
        graphic.PaintSilhouette(painter, toWorld, parts.outline->effectColor * fade, parts.outline->effectDistance);
    }
    graphic.Paint(painter, toWorld, tint);
}

void PushMask(const Graphic& graphic, Painter& painter) {
    UiMesh shape;
    Guard(&graphic, [&] { graphic.BuildMesh(shape); });
    painter.PushMask(shape.vertices, shape.indices, graphic.transform().localToWorld(), graphic.mainTexture().Get());
}

/// One drawing of a canvas's tree. Graphics before `hiddenUntil`, which paints over the whole screen, are not painted.
struct TreeDrawing {
    void Draw(const Transform& place, CanvasGroup::Effect groups, Painter& painter) {
        if (!place.object().IsActive()) return;
        const Parts parts(place.object());
        if (parts.IsOutside(canvas)) return;
        if (parts.group) groups = parts.group->Within(groups);
        if (!parts.softMask) return DrawParts(parts, place, groups, painter);

        SoftMaskedPainter masked(painter, parts.softMask->MaskingMaterial());
        DrawParts(parts, place, groups, masked);
    }

    void DrawParts(const Parts& parts, const Transform& place, CanvasGroup::Effect groups, Painter& painter) {
        const bool masks = parts.mask && parts.graphic;
        const bool clips = parts.rectMask && place.FindRect();
        if (parts.graphic == hiddenUntil) hiddenUntil = nullptr;
        if (parts.graphic && (!masks || parts.mask->showMaskGraphic) && !hiddenUntil) {
            Guard(parts.graphic, [&] { PaintGraphic(parts, painter, groups.alpha); });
        }
        if (clips) painter.PushClip(place.FindRect()->rect(), place.localToWorld());
        if (masks) PushMask(*parts.graphic, painter);
        for (int index = 0; index < place.ChildCount(); ++index) Draw(place.Child(index), groups, painter);
        if (masks) painter.PopMask();
        if (clips) painter.PopClip();
    }

    const Canvas& canvas;
    const Graphic* hiddenUntil = nullptr;
};

void AddCameraCanvasHits(const Canvas& canvas, Vec2 screen, std::vector<PointerHit>& hits);

struct HitSearch {
    void Visit(const Transform& place, CanvasGroup::Effect groups, Ref<Raycaster> raycaster) const {
        if (!place.object().IsActive()) return;
        const Parts parts = PartsOf(place.object());
        if (parts.IsOutside(canvas)) return;
        if (parts.group) groups = parts.group->Within(groups);
        if (parts.canvas) raycaster = place.object().GetComponent<GraphicRaycaster>();

        if (parts.graphic && parts.graphic->raycastTarget && groups.blocksRaycasts && raycaster &&
            raycaster->enabled()) {
            Test(*parts.graphic, raycaster);
        }
        if (const RawImage* window = CastObject<const RawImage>(parts.graphic); window && groups.blocksRaycasts) {
            LookThrough(*window);
        }
        const bool clips = (parts.rectMask || parts.softMask || (parts.mask && parts.graphic)) && place.FindRect();
        if (clips && !ScreenSpace::Contains(*place.FindRect(), screen, common.camera)) return;
        for (int index = 0; index < place.ChildCount(); ++index) Visit(place.Child(index), groups, raycaster);
    }

    void Test(const Graphic& graphic, Ref<Raycaster> raycaster) const {
        const std::optional<Vec2> local = ScreenSpace::ToLocal(graphic.transform(), screen, common.camera);
        if (!local || !graphic.area().Contains(*local)) return;
        PointerHit& hit = hits.emplace_back(common);
        hit.object = graphic.object();
        hit.raycaster = raycaster;
        hit.worldPosition = graphic.transform().TransformPoint(local->WithZ());
    }

    /// What the cameras that draw into the window's texture have under the point, drawn over the window.
    void LookThrough(const RawImage& window) const {
        if (!ScreenSpace::IsWindow(window) || !ScreenSpace::Contains(window.rect(), screen, common.camera)) return;
        const auto drawsInto = [&](const Ref<Camera>& camera) {
            return camera && camera->targetTexture && camera->targetTexture.Get() == window.texture.Get();
        };
        UiService& ui = Use<UiService>();
        std::vector<PointerHit> seen;
        for (const Ref<ColliderRaycaster>& caster : ui.colliderRaycasters.Live()) {
            if (drawsInto(caster->GetComponent<Camera>()))
                std::ranges::copy(caster->Raycast(screen), back_inserter(seen));
        }
        for (const Ref<Canvas>& shown : ui.canvases.Live()) {
            if (!shown->IsOverlay() && drawsInto(shown->EventCamera())) AddCameraCanvasHits(*shown, screen, seen);
        }
        std::ranges::stable_sort(seen, {}, DrawingRank);
        for (PointerHit& hit : seen) {
            hit.shownBy = Ref<const RawImage>(window);
            hits.push_back(std::move(hit));
        }
    }

    const Canvas& canvas;
    Vec2 screen;
    PointerHit common;  ///< What all hits on this canvas share.
    std::vector<PointerHit>& hits;
};

void AddCameraCanvasHits(const Canvas& canvas, Vec2 screen, std::vector<PointerHit>& hits) {
    if (!DrawsByItself(canvas)) return;
    PointerHit common{.sortingLayer = canvas.sortingLayer, .sortingOrder = canvas.sortingOrder};
    if (!canvas.IsOverlay()) {
        const Ref<Camera> camera = common.camera = canvas.EventCamera();
        if (!camera || !ScreenSpace::TakesTouchAt(*camera, screen)) return;
        if (!canvas.IsSeenBy(*camera)) return;  // What a camera does not show, it does not let a finger touch.
        common.distance = camera->WorldToScreenPoint(canvas.sortingPoint()).z;
    }
    HitSearch{canvas, screen, common, hits}.Visit(canvas.transform(), GroupsAbove(canvas), nullptr);
}

}  // namespace

void DrawCanvas(const Canvas& canvas, Painter& painter) {
    if (!DrawsByItself(canvas)) return;
    TreeDrawing{canvas, ScreenCoverOf(canvas)}.Draw(canvas.transform(), GroupsAbove(canvas), painter);
}

const Graphic* ScreenCoverOf(const Canvas& canvas) {
    if (!canvas.IsOverlay() || !DrawsByItself(canvas)) return nullptr;
    // The last that paints over the whole screen, opaque.
    const Graphic* cover = nullptr;
    VisitUncutGraphics(canvas, [&](const Graphic& graphic, float groupsAlpha) {
        if (IsOpaqueBox(graphic, groupsAlpha) && CoversTheScreen(graphic)) cover = &graphic;
    });
    return cover;
}

std::optional<Rect> HiddenScreenAreaOf(const Canvas& canvas) {
    if (canvas.root().renderMode() == RenderMode::World || !DrawsByItself(canvas)) return std::nullopt;
    if (!canvas.IsOverlay() && canvas.EventCamera()->targetTexture) return std::nullopt;
    // The largest rectangle that one graphic paints opaque.
    std::optional<Rect> largest;
    VisitUncutGraphics(canvas, [&](const Graphic& graphic, float groupsAlpha) {
        const auto opaque = OpaqueAreaOf(graphic, groupsAlpha);
        const std::optional<Rect> pixels =
            opaque ? ScreenPixelsOf(canvas, graphic, opaque->first, opaque->second) : std::nullopt;
        if (pixels && (!largest || pixels->width * pixels->height > largest->width * largest->height)) largest = pixels;
    });
    return largest;
}

void AddCanvasHits(const Canvas& canvas, Vec2 screen, std::vector<PointerHit>& hits) {
    const Ref<Camera> camera = canvas.IsOverlay() ? nullptr : canvas.EventCamera();
    if (camera && camera->targetTexture) return;  // Hit through its window.
    AddCameraCanvasHits(canvas, screen, hits);
}

std::tuple<float, int, int, float> DrawingRank(const PointerHit& hit) {
    if (const Ref<Canvas> canvas = hit.shownBy ? Canvas::Of(hit.shownBy->object()) : nullptr) {
        const Ref<Camera> camera = canvas->IsOverlay() ? nullptr : canvas->EventCamera();
        if (!camera) return {Math::kInfinity, canvas->sortingLayer, canvas->sortingOrder, 0.f};
        return {camera->depth, canvas->sortingLayer, canvas->sortingOrder,
                -camera->WorldToScreenPoint(canvas->sortingPoint()).z};
    }
    return {hit.camera ? hit.camera->depth : Math::kInfinity, hit.sortingLayer, hit.sortingOrder, -hit.distance};
}

HitSearchMemo::HitSearchMemo() : table(std::make_unique<Table>()), outer(std::exchange(memo, table.get())) {}

HitSearchMemo::~HitSearchMemo() { memo = outer; }

bool IsOnEnabledCanvas(const SceneObject& object) {
    const std::vector<Ref<Canvas>> above = object.GetComponentsInParent<Canvas>(Inactive::Include);
    return !above.empty() && std::ranges::all_of(above, [](const Ref<Canvas>& canvas) { return canvas->enabled(); });
}

}  // namespace engine
