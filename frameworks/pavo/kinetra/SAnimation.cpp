// Building a clip, and its layers. SAnimationPlayback.cpp plays it, and SAnimationHits.cpp lets it be touched.
#include "frameworks/pavo/kinetra/SAnimation.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/SEventTriggerHandler.h"
#include "frameworks/pavo/display/CustomProperties.h"
#include "frameworks/pavo/kinetra/BlendMaterials.h"
#include "frameworks/pavo/kinetra/DataKinetra.h"
#include "frameworks/pavo/kinetra/LayerPoser.h"
#include "platform/core/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace Pavo {
using namespace engine;
namespace {

DisplayObject::Style StyleOf(const DisplayTraits& traits) {
    return traits.HasPlainClips() ? DisplayObject::Style::Plain : DisplayObject::Style::Display;
}

std::string ObjectName(const std::string& name, const DisplayTraits& traits) {
    return "KINETRA_" + (name.empty() && traits.hasEmptyClips ? "EMPTY" : name);
}

}  // namespace

// The base class is built before the members, so its arguments read `DisplayTraits::Current()`
// themselves. `poser` may use `traits` because that member is declared before it.
SAnimation::SAnimation(const std::string& name, const ClipOptions& options)
    : DisplayObject(ObjectName(name, DisplayTraits::Current()), StyleOf(DisplayTraits::Current())),
      traits(DisplayTraits::Current()),
      poser(LayerPoser::For(traits)) {
    SetName(name);
    if (traits.clipHasRect) gameObject()->rect();
    if (options.container) SetParent(options.container);
    if (!IsPlain()) {
        AddCustomComponent();
        customProperties()->kinetra = this;
    }
    if (!options.isEmpty) FindData();
    // An empty clip or an unknown name ends here, without layers and with `frameShown` still at
    // -1.
    if (!data) return;

    CreateLayers(options.raycastTarget.value_or(traits.layersTakeHits));
    if (traits.runsFirstActions) {
        GotoFrame(0);
    } else {
        // The playhead is set by hand and the layers are only posed, so the first frame's actions
        // do not run.
        frameShown = 0;
        PoseLayers(&LayerPoser::Enter, 0);
    }
}

SAnimation::~SAnimation() = default;

// The clip gets `name` only after its constructor has run, so `name` is not looked up as an
// animation. A null `display` is reported and gives a clip with neither a layer nor that name.
Owned<SAnimation> SAnimation::CreateFromImage(Owned<DisplayObject> display, const std::string& name) {
    Owned<SAnimation> clip = MakeOwned<SAnimation>("");
    if (!display) {
        SApplication::Error("SAnimation::CreateFromImage() - Invalid image name: " + engine::Strings::Excerpt(name));
        return clip;
    }
    // Has to come before the move below, which hands `display` over to the new layer.
    clip->AddChild(*display);
    clip->layers.emplace_back().display = std::move(display);
    clip->frameCount = 1;
    clip->SetName(name);
    return clip;
}

void SAnimation::ClearStatics() { BlendMaterials::Clear(); }

void SAnimation::FindData() {
    if (name().empty() && traits.hasEmptyClips) return SApplication::Info("Animation:: Creating an empty animation");

    if (const auto file = SApplication::GetKinetraFileData(name())) data = file->GetAnimationData(name());
    if (data) {
        frameCount = data->frames;
        // At 25 fps a frame lasts 1000 / 25 = 40 ms. A rate of zero or less gives 0 and avoids the
        // division.
        frameMs = data->fps > 0 ? 1000.f / float(data->fps) : 0;
    } else if (traits.missingClipIsError) {
        SApplication::Error("Animation data not found! - " + engine::Strings::Excerpt(name()));
    } else {
        SApplication::Warn(
            fmt::format("Animation ::  clip with name [{}] no found!", engine::Strings::Excerpt(name())));
    }
}

// Needs `data`. Layers are made in the order of `data->layers`, so an index means the same layer
// in both lists.
void SAnimation::CreateLayers(bool takeHits) {
    layers.reserve(data->layers.size());
    for (const DataLayer& source : data->layers) {
        DrawLayerInfo& layer = layers.emplace_back();
        layer.data = {data, &source};
        layer.display = MakeOwned<DisplayObject>(gameObject()->AddChild(source.name), StyleOf(traits));
        layer.display->SetParentDisplay(this);
        layer.display->gameObject()->rect();

        Image& image = layer.display->gameObject()->AddComponent<Image>();
        image.raycastTarget = takeHits;
        image.material = BlendMaterials::For(source.blendMode, traits);
        if (source.IsCollision()) AddCollision(layer);
    }
}

// The handler and the layers are freed while the clip still owns them, and the base class goes
// last. Afterwards lookups find no layer and `GetData()` is null. Clearing `layers` invalidates
// any pointer or reference to a `DrawLayerInfo`, which matters to callers that run actions, since
// those may free the clip.
void SAnimation::Free() {
    if (eventHandler) eventHandler->Free();
    eventHandler.Reset();
    for (DrawLayerInfo& layer : layers) layer.display->Free();
    layers.clear();
    collisionRectangles.clear();
    data = nullptr;
    screen = nullptr;
    onAnimationEnd = nullptr;
    DisplayObject::Free();
}

const DrawLayerInfo* SAnimation::FindLayer(std::string_view layerName) const {
    const int index = IndexOfLayer(layerName, false);
    return index < 0 ? nullptr : &layers[index];
}

// Where names repeat, `fromLast` decides which layer wins: with three layers it tries 2, 1, 0
// instead of 0, 1, 2. Gives -1 if none matches.
int SAnimation::IndexOfLayer(std::string_view layerName, bool fromLast) const {
    for (int step = 0; step < GetTotalLayers(); ++step) {
        const int index = fromLast ? GetTotalLayers() - 1 - step : step;
        if (layers[index].display->name() == layerName) return index;
    }
    return -1;
}

Ref<DisplayObject> SAnimation::GetLayer(std::string_view layerName) {
    if (const DrawLayerInfo* layer = FindLayer(layerName)) return layer->display;
    SApplication::WarnIf(!IsPlain(),
                         fmt::format("SAnimation::GetLayer: Layer [{}] not found in clip [{}]",
                                     engine::Strings::Excerpt(layerName), engine::Strings::Excerpt(name())));
    return nullptr;
}

Ref<DisplayObject> SAnimation::GetLayerFromIndex(int index) const {
    return index >= 0 && index < GetTotalLayers() ? layers[index].display.ref() : nullptr;
}

int SAnimation::GetTotalLayers() const { return static_cast<int>(layers.size()); }

// A gliding clip takes the last layer of that name, whereas `GetLayer` takes the first, so
// repeated names can give different objects.
Ref<SceneObject> SAnimation::GetInstance(std::string_view id) const {
    if (const int index = IndexOfLayer(id, Glides()); index >= 0) return layers[index].display->gameObject();
    SApplication::Error(
        fmt::format("SAnimation::GetInstance: Instance [{}] not found in clip.", engine::Strings::Excerpt(id)));
    return nullptr;
}

std::vector<Ref<SceneObject>> SAnimation::GetLayers() const {
    std::vector<Ref<SceneObject>> objects;
    for (const DrawLayerInfo& layer : layers) objects.push_back(layer.display->gameObject());
    return objects;
}

// The poser counts y downwards, so an `offsetY` of 5 is passed on as -5. The result is read back
// from the layer, because `Shift` may not keep the offset. The growth is set on a found layer even
// when the result is false.
bool SAnimation::SetOffsetLayer(std::string_view layerName, float offsetX, float offsetY, float growth) {
    const int index = IndexOfLayer(layerName, Glides());
    if (index < 0 || !data) return false;
    DrawLayerInfo& layer = layers[index];
    const Vec2 offset{offsetX, -offsetY};
    poser->Shift(layer, PlayheadAt(frameShown), offset);
    // Whatever scale the layer has now, its key frame's or a game's tween's, stays under the new growth.
    layer.display->SetGrowth(growth);
    return layer.offset == offset;
}

void SAnimation::SetTint(Color color) {
    if (traits.tint == DisplayTraits::Tint::Unsupported) {
        return SApplication::Warn("SAnimation::SetTint() - Missing implementation..");
    }
    // Where the tint replaces the alpha, the overload without an alpha makes the layers opaque,
    // since it passes 1.
    for (const DrawLayerInfo& layer : layers) {
        layer.display->SetTint(color.r, color.g, color.b);
        if (traits.tint == DisplayTraits::Tint::ReplacesAlpha) layer.SetImageAlpha(color.a);
    }
}

// `display` is the mask and this clip is what gets masked. A mask without exactly one layer is
// refused before anything changes.
void SAnimation::SetMaskDisplay(SAnimation& display, bool forceRectMask, bool forceParent) {
    if (display.GetTotalLayers() != 1) {
        return SApplication::Error("SAnimation:SetMask >> The Mask Animation should only have '1' layer");
    }
    // Has to happen before this clip moves under the mask's layer. After that move `parent()`
    // would be that layer, and the mask would be added beneath itself.
    if (forceParent && parent()) {
        parent()->AddChild(display);
    } else if (forceParent) {
        SApplication::Warn("SAnimation: SetMask >> parent no found, no set parent in Mask");
    }

    const DrawLayerInfo& mask = display.layers.front();
    // A rectangle mask needs no picture, so it is hidden; the other mask takes its shape from the
    // picture, which therefore stays.
    if (forceRectMask) {
        mask.display->gameObject()->GetOrAddComponent<RectMask>();
        mask.HidePicture();
    } else {
        mask.display->gameObject()->GetOrAddComponent<Mask>();
    }
    mask.display->AddChild(*this, true);
}

// For a plain clip turned by 90 degrees about z, the quaternion's z is sin(45°), so this gives
// about -0.707.
float SAnimation::rotation() const {
    if (!IsPlain() || !gameObject()) return DisplayObject::rotation();
    const Transform& place = gameObject()->transform();
    return -(traits.readsWorldRotation ? place.rotation() : place.localRotation()).z;
}

// For a plain clip only the quaternion's z is replaced, by `-value`; x, y and w stay as they were.
// It writes the same rotation, world or local, that `rotation()` reads.
void SAnimation::SetRotation(float value) {
    if (!IsPlain() || !gameObject()) return DisplayObject::SetRotation(value);
    Transform& place = gameObject()->transform();
    const auto withZ = [&](Quat turn) { return Quat{turn.x, turn.y, -value, turn.w}; };
    if (traits.readsWorldRotation) {
        place.SetRotation(withZ(place.rotation()).Normalized());
    } else {
        place.SetLocalRotation(withZ(place.localRotation()));
    }
}

}  // namespace Pavo
