#include "platform/render/internal/Passes.h"

#include <algorithm>
#include <tuple>

#include "platform/core/FunctionRef.h"
#include "platform/core/Guard.h"
#include "platform/render/RenderCommands.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/internal/Batcher.h"
#include "platform/render/internal/BuiltInShaders.h"
#include "platform/render/internal/RenderService.h"
#include "platform/render/internal/ShaderReaders.h"

namespace engine {
namespace {

/// Where one thing stands in the drawing order.
struct Place {
    bool transparent = false;
    int layer = 0, order = 0, queue = 0;
    float distance = 0;  ///< Near to far for what is opaque, far to near for the rest.

    auto operator<=>(const Place&) const = default;
};

struct Item {
    /// Its own place, or its sorting group's, the group itself, and then its place within the group.
    std::tuple<Place, std::uint64_t, Place> place;
    Ref<Drawable> drawable;
};

/// A camera's eye and the way it looks, which measure distances; none for overlays.
struct Eye {
    Vec3 position;
    Vec3 forward;
};

float DistanceFrom(const std::optional<Eye>& eye, Vec3 point) {
    const float distance = eye ? Dot(point - eye->position, eye->forward) : 0;
    return std::isnan(distance) ? 0 : distance;
}

Place PlaceOf(bool transparent, int layer, int order, int queue, float distance) {
    return {transparent, layer, order, queue, transparent ? -distance : distance};
}

Item ItemOf(Drawable& drawable, const std::optional<Eye>& eye) {
    const int queue = drawable.queue();
    const bool transparent = queue > RenderQueue::kLastOpaque;
    const Place own = PlaceOf(transparent, drawable.sortingLayer, drawable.sortingOrder, queue,
                              DistanceFrom(eye, drawable.sortingPoint()));
    // What is opaque needs no order: the depth buffer keeps it right.
    const SortingGroup* group = transparent ? SortingGroup::Of(drawable.object()) : nullptr;
    if (!group) return {{own, 0, Place{}}, drawable};
    const Place together = PlaceOf(true, group->sortingLayer, group->sortingOrder, RenderQueue::kTransparent,
                                   DistanceFrom(eye, group->transform().position()));
    return {{together, group->handle().id(), own}, drawable};
}

void Sort(std::vector<Item>& items) {
    if (!std::ranges::is_sorted(items, {}, &Item::place)) std::ranges::stable_sort(items, {}, &Item::place);
}

void DrawItems(std::span<const Item> items, const View& view) {
    if (items.empty()) return;
    Batcher painter(Use<RenderService>().device(), view);
    for (const Item& item : items) {
        if (item.drawable) Guard(item.drawable.Get(), [&] { item.drawable->Draw(painter); });
        painter.PopAll();
    }
    painter.Flush();
}

/// Whether it is still there and enabled, in a list that was taken before something else was drawn.
bool IsStillShown(const Ref<Drawable>& drawable) { return drawable && drawable->IsActiveAndEnabled(); }

bool IsOverOverlays(const Item& item, const Camera& camera) {
    const Place& place = std::get<0>(item.place);
    return place.transparent && place.layer >= camera.overOverlaysFromLayer;
}

/// With `over`, only what lies on its sorting layers over the overlays, or only what does not.
std::vector<Item> SeenBy(const Camera& camera, std::span<const Ref<Drawable>> drawables,
                         std::optional<bool> over = std::nullopt) {
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    std::vector<Item> items;
    items.reserve(drawables.size());
    for (const Ref<Drawable>& drawable : drawables) {
        if (!IsStillShown(drawable) || drawable->IsOverlay() || !drawable->IsSeenBy(camera)) continue;
        Item item = ItemOf(*drawable, Eye{eye, forward});
        if (over && IsOverOverlays(item, camera) != *over) continue;
        items.push_back(std::move(item));
    }
    return items;
}

Lighting LightingAt(Vec3 eye, Ref<Environment> environment) {
    Lighting lighting{environment ? environment->ambientLight : Environment::kDefaultAmbient};
    if (environment && environment->fog) {
        lighting.fogColor = environment->fogColor;
        lighting.fogStart = environment->fogStart;
        lighting.fogPerUnit = 1 / std::max(environment->fogEnd - environment->fogStart, 0.001f);
    }

    std::vector<Ref<Light>> lights = Use<RenderService>().lights.Enabled();
    std::ranges::stable_sort(lights, {}, [&](const Ref<Light>& light) {
        return light->kind == LightType::Directional ? -1 : Distance(light->transform().position(), eye);
    });
    lighting.count = std::min(int(lights.size()), Lighting::kMaxLights);
    for (int i = 0; i < lighting.count; ++i) {
        const Light& light = *lights[i];
        const bool isPoint = light.kind != LightType::Directional;
        const Vec3 place = isPoint ? light.transform().position() : -light.transform().forward();
        const Color color = light.color * light.intensity;
        lighting.positions[i] = {place.x, place.y, place.z, float(isPoint)};
        lighting.colors[i] = {color.r, color.g, color.b, isPoint ? 1 / std::max(light.range, 0.001f) : 0};
    }
    return lighting;
}

/// The sky is a sheet one unit in front of an eye at the origin, so it is as precise anywhere in the world. After the
/// opaque part it lies at the far plane, and is shaded only where nothing covers it.
void DrawSky(const Camera& camera, const Material& sky, View view, bool isAfterOpaque) {
    const Mat4 turn = Mat4::Rotate(camera.transform().rotation());
    view.viewProjection =
        camera.centring() * Mat4::Perspective(camera.drawnFieldOfView(), camera.aspect(), 0.5f, 2) * turn.Transposed();
    view.eye = {};
    view.hasDepth = isAfterOpaque;
    view.isBackdrop = isAfterOpaque;
    // With z equal to w, every point of it has the depth of the far plane.
    if (isAfterOpaque) {
        for (Vec4& column : view.viewProjection.columns) column.z = column.w;
    }
    const float height = 2 * std::tan(camera.drawnFieldOfView() * Math::kDegToRad / 2);
    // A view kept off the middle sees straight ahead elsewhere than at its middle: the sheet, centred straight ahead,
    // reaches as far past the middle on each side as the furthest edge lies.
    const Vec2 offCentre = camera.viewportCentre() - Vec2{0.5f, 0.5f};
    const Vec2 reach{1 + 2 * std::abs(offCentre.x), 1 + 2 * std::abs(offCentre.y)};

    Batcher painter(Use<RenderService>().device(), view);
    painter.DrawRect(Rect::Around({}, Vec2{height * camera.aspect() * reach.x, height * reach.y}), {0, 0, 1, 1},
                     turn * Mat4::Translate(Vec3::Forward), {.material = &sky});
    painter.Flush();
}

std::vector<Ref<ImageEffect>> EnabledImageEffectsOn(const SceneObject& object) {
    std::vector<Ref<ImageEffect>> effects = object.GetComponents<ImageEffect>();
    std::erase_if(effects,
                  [](const Ref<ImageEffect>& effect) { return !effect.As<Component>()->IsActiveAndEnabled(); });
    return effects;
}

/// Its own, or else those of the camera that it copied.
std::vector<Ref<ImageEffect>> ImageEffectsOf(const Camera& camera) {
    std::vector<Ref<ImageEffect>> effects = EnabledImageEffectsOn(camera.object());
    const Ref<const Camera>& source = camera.effectsSource();
    if (effects.empty() && source && source.Get() != &camera) effects = EnabledImageEffectsOn(source->object());
    return effects;
}

/// Whether a camera drawn after this one into the same target draws over its depth.
bool IsDepthKeptAfter(const Camera& camera) {
    bool isLater = false;
    for (const Ref<Camera>& other : Camera::All()) {
        if (isLater && other->targetTexture.Get() == camera.targetTexture.Get() &&
            other->clearMode == ClearMode::Nothing)
            return true;
        isLater = isLater || other.Get() == &camera;
    }
    return false;
}

/// Where a camera with image effects draws its picture, and where their result goes.
struct EffectChain {
    std::vector<Ref<ImageEffect>> effects;
    /// The picture is made in the first effect's source, not in the camera's target.
    bool drawsIntoSource = false;
    /// The last effect writes into the camera's target itself.
    bool endsInTarget = false;
};

/// A camera that fills its whole target, and whose depth there nobody reads, needs no copy of its picture on the way
/// into the effects, nor of their result on the way out.
EffectChain ChainOf(const Camera& camera, const Rect& viewport, const RenderTarget& target) {
    EffectChain chain{ImageEffectsOf(camera)};
    if (chain.effects.empty() || viewport != Rect::MinMax({}, target.size()) || IsDepthKeptAfter(camera)) return chain;
    chain.drawsIntoSource = camera.clearMode == ClearMode::Skybox || camera.clearMode == ClearMode::SolidColor;
    chain.endsInTarget = true;
    return chain;
}

/// Each effect makes the next picture from the last one; the last one's goes into the camera's viewport of `target`,
/// but for what is painted over there later.
void RunImageEffects(const EffectChain& chain, RenderTarget& target, const Rect& viewport,
                     const std::optional<Rect>& paintedOver) {
    RenderService& service = Use<RenderService>();
    Device& device = service.device();
    const int width = Math::ToInt(viewport.width);
    const int height = Math::ToInt(viewport.height);
    RenderTarget* source = &service.EffectTarget(0, width, height);
    RenderTarget* spare = &service.EffectTarget(1, width, height);
    const Rect whole = Rect::MinMax({}, source->size());
    if (!chain.drawsIntoSource) device.Copy(target, viewport, *source, whole);

    for (const Ref<ImageEffect>& effect : chain.effects) {
        RenderTarget& destination = &effect == &chain.effects.back() && chain.endsInTarget ? target : *spare;
        device.Clear(destination, whole, Color::Clear);
        const bool isLast = &destination == &target;
        if (isLast) device.KeepOut(&target, paintedOver);
        const bool ran = Guard(effect.handle().Get(), [&] { effect->OnRenderImage(*source, destination); });
        if (isLast) device.KeepOut(nullptr);
        if (!ran) continue;
        if (isLast) return;
        std::swap(source, spare);
    }
    // A failed effect leaves the picture as the one before it made it.
    device.Copy(*source, whole, target, viewport);
}

void RunCommands(const Camera& camera, CameraStage stage) {
    for (const std::shared_ptr<RenderCommands>& commands : camera.CommandsAt(stage)) commands->Run(camera);
}

/// Draws what is opaque again into the camera's depth picture, and offers that picture to every shader.
void DrawDepth(Camera& camera, Owned<RenderTarget>& picture, std::span<const Item> opaque, const View& seen) {
    RenderService& service = Use<RenderService>();
    if (!picture) picture = MakeOwned<RenderTarget>();
    picture->Resize(std::max(camera.pixelWidth(), 1), std::max(camera.pixelHeight(), 1));
    picture->filter = TextureFilter::Point;
    constexpr Color kFarPlane{1, 0, 0, 1};  // 1 in the depth's high byte, nothing in its low one.
    service.device().Clear(*picture, Rect::MinMax({}, picture->size()), kFarPlane);
    const View view{.target = *picture,
                    .viewport = Rect::MinMax({}, picture->size()),
                    .viewProjection = seen.viewProjection,
                    .camera = &camera,
                    .eye = seen.eye,
                    .hasDepth = true,
                    .replacement = &service.PlainMaterial(kDepthShader),
                    .culling = seen.culling};
    DrawItems(opaque, view);
    Shader::Globals().SetTexture("_CameraDepthTexture", picture.ref());
}

Ref<Environment> CurrentEnvironment() {
    const std::vector<Ref<Environment>> environments = Use<RenderService>().environments.Enabled();
    return environments.empty() ? nullptr : environments.back();
}

View ViewOf(const Camera& camera, RenderTarget& target, const Rect& viewport) {
    const Ref<Environment> environment = CurrentEnvironment();
    const Vec3 eye = camera.transform().position();
    return {.target = target,
            .viewport = viewport,
            .viewProjection = camera.projection() * camera.worldToView(),
            .camera = &camera,
            .eye = eye,
            .hasDepth = true,
            .lighting = LightingAt(eye, environment),
            .culling = camera.cullingMatrix()};
}

}  // namespace

void DrawCamera(Camera& camera, std::span<const Ref<Drawable>> drawables, CameraShare share,
                const CoveredArea& hidden) {
    RenderService& service = Use<RenderService>();
    const Rect viewport = camera.pixelRect();
    if (!(viewport.width >= 1 && viewport.height >= 1)) return;

    RenderTarget& target = camera.targetTexture ? *camera.targetTexture : service.screen();
    const EffectChain chain = ChainOf(camera, viewport, target);
    const View view = ViewOf(
        camera, chain.drawsIntoSource ? service.EffectTarget(0, camera.pixelWidth(), camera.pixelHeight()) : target,
        viewport);

    if (camera.clearMode != ClearMode::Nothing) {
        const bool keepsColor = camera.clearMode == ClearMode::DepthOnly;
        service.device().Clear(view.target, viewport,
                               keepsColor ? std::nullopt : std::optional(camera.backgroundColor));
    }
    if (hidden.beneath) service.device().CoverDepth(view.target, hidden.beneath->Intersection(viewport));
    RunCommands(camera, CameraStage::BeforeOpaque);
    std::vector<Item> items = share == CameraShare::All ? SeenBy(camera, drawables) : SeenBy(camera, drawables, false);
    Sort(items);
    const auto transparent =
        std::ranges::find_if(items, [](const Item& item) { return std::get<0>(item.place).transparent; });
    const std::span<const Item> opaque(items.begin(), transparent);

    // Drawn after what hides it, the sky is shaded only where it shows. The picture is the same, but for what lies
    // exactly on the far plane.
    const Ref<Environment> environment = CurrentEnvironment();
    const Material* sky = camera.clearMode == ClearMode::Skybox && environment ? environment->skybox.Get() : nullptr;
    const bool skyComesLater =
        sky && sky->state().stencilTest == Compare::Disabled && std::ranges::all_of(opaque, [](const Item& item) {
            return item.drawable && item.drawable->HidesWhatIsBehind();
        });
    if (sky && !skyComesLater) DrawSky(camera, *sky, view, false);
    DrawItems(opaque, view);
    if (skyComesLater) DrawSky(camera, *sky, view, true);
    DrawItems(std::span<const Item>(transparent, items.end()), view);
    if (camera.rendersDepthTexture && AnyShaderReadsCameraDepth()) DrawDepth(camera, camera.depthPicture, opaque, view);
    if (!chain.effects.empty()) RunImageEffects(chain, target, viewport, hidden.effectsResult);
}

void DrawCamera(Camera& camera) { DrawCamera(camera, Use<RenderService>().drawables.Enabled(), CameraShare::All); }

void DrawOverOverlays(Camera& camera, std::span<const Ref<Drawable>> drawables) {
    const Rect viewport = camera.pixelRect();
    if (camera.overOverlaysFromLayer == Camera::kNoLayerOverOverlays || camera.targetTexture ||
        !(viewport.width >= 1 && viewport.height >= 1))
        return;
    std::vector<Item> items = SeenBy(camera, drawables, true);
    Sort(items);
    DrawItems(items, ViewOf(camera, Use<RenderService>().screen(), viewport));
}

void DrawOverlays(RenderTarget& screen, std::span<const Ref<Drawable>> drawables) {
    std::vector<Item> items;
    for (const Ref<Drawable>& drawable : drawables) {
        if (IsStillShown(drawable) && drawable->IsOverlay()) items.push_back(ItemOf(*drawable, std::nullopt));
    }
    if (items.empty()) return;
    const View view = View::Flat(screen);
    Use<RenderService>().device().Clear(screen, view.viewport, std::nullopt);
    Sort(items);
    // What the last overlay that hides the screen draws over is not drawn.
    const auto hider = std::ranges::find_if(items.rbegin(), items.rend(), [](const Item& item) {
        return item.drawable && item.drawable->HidesWhatIsBehind();
    });
    DrawItems(std::span<const Item>(hider == items.rend() ? items.begin() : std::prev(hider.base()), items.end()),
              view);
}

namespace {

/// A drawable that paints a rectangle of the screen opaque, after the cameras before `drawnBy` (all of them for an
/// overlay).
struct Hider {
    std::size_t drawnBy;
    Rect area;
};

bool DrawsOnTheScreen(const Ref<Camera>& camera) { return camera && !camera->targetTexture; }

std::vector<Hider> HidersAmong(std::span<const Ref<Camera>> cameras, std::span<const Ref<Drawable>> drawables) {
    std::vector<Hider> hiders;
    for (const Ref<Drawable>& drawable : drawables) {
        const std::optional<Rect> area = IsStillShown(drawable) ? drawable->HiddenScreenArea() : std::nullopt;
        if (!area) continue;
        if (drawable->IsOverlay()) {
            hiders.push_back({cameras.size(), *area});
            continue;
        }
        // It paints only inside the viewport of the camera that draws it.
        const auto first = std::ranges::find_if(cameras, [&](const Ref<Camera>& camera) {
            return DrawsOnTheScreen(camera) && drawable->IsSeenBy(*camera);
        });
        if (first != cameras.end())
            hiders.push_back({std::size_t(first - cameras.begin()), area->Intersection((*first)->pixelRect())});
    }
    return hiders;
}

/// The largest rectangle of the camera's viewport that a hider drawn after it paints.
std::optional<Rect> LargestAfter(std::span<const Hider> hiders, std::size_t index, const Camera& camera,
                                 FunctionRef<bool(const Hider&)> counts) {
    std::optional<Rect> largest;
    for (const Hider& hider : hiders) {
        if (hider.drawnBy <= index || !counts(hider)) continue;
        const Rect area = hider.area.Intersection(camera.pixelRect());
        if (area.width > 0 && area.height > 0 &&
            (!largest || area.width * area.height > largest->width * largest->height))
            largest = area;
    }
    return largest;
}

}  // namespace

std::vector<CoveredArea> HiddenScreenAreas(std::span<const Ref<Camera>> cameras,
                                           std::span<const Ref<Drawable>> drawables) {
    std::vector<CoveredArea> hidden(cameras.size());
    // A screen camera's image effects read the screen's picture as the earlier cameras left it.
    const auto readsTheScreen = [](const Ref<Camera>& camera) {
        return DrawsOnTheScreen(camera) && !ImageEffectsOf(*camera).empty();
    };
    const auto lastReader = std::ranges::find_if(cameras.rbegin(), cameras.rend(), readsTheScreen);
    const std::size_t firstFree = lastReader == cameras.rend() ? 0 : std::size_t(cameras.rend() - lastReader);
    // Only a later camera or an overlay can hide what a camera draws.
    const bool anyOverlay = std::ranges::any_of(
        drawables, [](const Ref<Drawable>& drawable) { return IsStillShown(drawable) && drawable->IsOverlay(); });
    const std::size_t firstHidden = firstFree == 0 ? 0 : firstFree - 1;
    if (firstHidden + 1 >= cameras.size() && !anyOverlay) return hidden;

    const std::vector<Hider> hiders = HidersAmong(cameras, drawables);
    const auto drawsUnderOverlays = [](const Camera& camera) {
        return camera.overOverlaysFromLayer == Camera::kNoLayerOverOverlays;
    };
    // What the last reader's effects make there is painted over, though what they read there is not. Leaving it out
    // marks nothing in the target, so whatever comes after the hider does not matter.
    if (firstFree > 0 && drawsUnderOverlays(*cameras[firstFree - 1])) {
        hidden[firstFree - 1].effectsResult =
            LargestAfter(hiders, firstFree - 1, *cameras[firstFree - 1], [](const Hider&) { return true; });
    }
    for (std::size_t index = firstFree; index < cameras.size(); ++index) {
        const Camera* camera = cameras[index].Get();
        if (!DrawsOnTheScreen(cameras[index]) || !drawsUnderOverlays(*camera)) continue;
        // The depth that marks the rectangle must be gone before anything else is drawn there with a depth test:
        // cleared by the next screen camera, or by the overlays if none follows.
        const auto next = std::find_if(cameras.begin() + std::ptrdiff_t(index) + 1, cameras.end(), DrawsOnTheScreen);
        hidden[index].beneath = LargestAfter(hiders, index, *camera, [&](const Hider& hider) {
            return next == cameras.end() || ((*next)->clearMode != ClearMode::Nothing &&
                                             (*next)->pixelRect().Intersection(hider.area) == hider.area);
        });
    }
    return hidden;
}

bool IsScreenHiddenByAnOverlay(std::span<const Ref<Drawable>> drawables) {
    return std::ranges::any_of(drawables, [](const Ref<Drawable>& drawable) {
        return IsStillShown(drawable) && drawable->IsOverlay() && drawable->HidesWhatIsBehind();
    });
}

}  // namespace engine
