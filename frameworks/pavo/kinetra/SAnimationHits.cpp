/*
 * Gives a clip its hit areas and routes pointer events to its callbacks. Each collision layer with
 * a box is recorded as a rectangle by name, and unless the clip is plain its image is also laid
 * out as a raycast target. Pointer listeners share one event handler, made when the first is
 * added, and SetInteractive adds or removes one listener per entry of the pointer event table.
 */
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/app/SEventTriggerHandler.h"
#include "frameworks/pavo/kinetra/DrawLayerInfo.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/ui/Image.h"

namespace Pavo {
using namespace engine;
namespace {

constexpr float kShownCollisionAlpha = 0.25f;

constexpr std::pair<PointerEventType, SAnimation::PointerCallback SAnimation::*> kPointerEvents[] = {
    {PointerEventType::PointerDown, &SAnimation::onPointerPress},
    {PointerEventType::PointerEnter, &SAnimation::onPointerOver},
    {PointerEventType::PointerExit, &SAnimation::onPointerOut},
    {PointerEventType::PointerUp, &SAnimation::onPointerRelease},
    {PointerEventType::PointerClick, &SAnimation::onPointerClick},
};

// A hidden area is only transparent. Its image stays in place with alpha 0, so changing the colour
// does not touch its raycast setting.
Color CollisionColor(bool isShown) { return Color::Green.WithAlpha(isShown ? kShownCollisionAlpha : 0); }

/// Lays a collision layer's image over its rectangle, for good.
void MakeHitArea(const DrawLayerInfo& layer, const DataAsset& box) {
    Image& image = *layer.image();
    image.color = CollisionColor(SApplication::SHOW_COLLISIONS());
    image.raycastTarget = true;
    if (box.width != 0 && box.height != 0) {
        // The box counts its centre from the top and the pivot counts from the bottom, hence the
        // flip: centerY 10 in a height of 40 gives 0.75. A box with a zero side skips this, which
        // would divide by zero.
        image.rect().SetPivot({box.centerX / box.width, 1 - box.centerY / box.height});
    }
    image.rect().SetSizeDelta({box.width, box.height});
    layer.display->SetPosition(box.x, box.y);
}

}  // namespace

void SAnimation::AddCollision(const DrawLayerInfo& layer) {
    // Only the first frame is read, so the layer needs at least one. If that frame is empty, no
    // rectangle is recorded and the picture is hidden.
    const std::optional<DataAsset>& box = layer.data->frames.front().asset;
    if (!box) return layer.HidePicture();

    // Two layers with the same key share one entry, and the later one replaces the earlier.
    const std::string& key = traits.collisionsByInstanceName ? box->instanceName : layer.data->name;
    if (IsPlain()) {
        collisionRectangles[key] = {0, 0, box->width, box->height};
    } else {
        collisionRectangles[key] = {box->x, box->y, box->width, box->height};
        MakeHitArea(layer, *box);
    }
}

// An unknown name gives an empty rectangle rather than an error.
Rect SAnimation::GetCollisionRectangle(std::string_view idName) const {
    const auto found = collisionRectangles.find(idName);
    return found == collisionRectangles.end() ? Rect{} : found->second;
}

Ref<SceneObject> SAnimation::GetCollision(std::string_view idName) const {
    const DrawLayerInfo* layer = FindLayer(idName);
    return layer ? layer->display->gameObject() : nullptr;
}

void SAnimation::ShowCollision(bool value) {
    if (IsPlain()) return;
    for (const DrawLayerInfo& layer : layers) {
        if (layer.IsCollision() && layer.image()) layer.image()->color = CollisionColor(value);
    }
}

void SAnimation::SetRaycastTarget(bool value) {
    for (const DrawLayerInfo& layer : layers) {
        // Outside plain clips the collision layers are left out, so they go on catching pointers
        // while the visible pictures are switched.
        if (const Ref<Image> image = layer.image(); image && (IsPlain() || !layer.IsCollision())) {
            image->raycastTarget = value;
        }
    }
}

bool SAnimation::AddTriggerListener(PointerEventType type, Callback<const PointerEvent&> listener) {
    if (!gameObject()) return false;
    if (!eventHandler) {
        eventHandler =
            IsPlain() ? MakeOwned<SEventTriggerHandler>(gameObject()) : MakeOwned<SEventTriggerHandler>(*this);
    }
    return eventHandler->AddEventListener(type, std::move(listener));
}

bool SAnimation::RemoveTriggerListener(PointerEventType type) {
    return eventHandler && eventHandler->RemoveEventListener(type);
}

void SAnimation::RemoveAllTriggerListeners() {
    if (eventHandler) eventHandler->RemoveAllListeners();
}

void SAnimation::SetInteractive(bool interactive) {
    if (IsPlain()) return SetRaycastTarget(interactive);
    for (const auto& [type, event] : kPointerEvents) {
        if (interactive) {
            // The callback member is looked up when the event is raised, so one assigned after
            // this call is still reached.
            AddTriggerListener(type,
                               {this, [this, event](const PointerEvent& data) { (this->*event).Raise(*this, data); }});
        } else {
            RemoveTriggerListener(type);
        }
    }
}

}  // namespace Pavo
