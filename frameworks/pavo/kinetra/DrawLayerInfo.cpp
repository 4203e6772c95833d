/*
 * Carries one layer's picture, alpha and pose over to its scene object. The object and its image
 * are looked up at each call, and a call that finds them gone does nothing. Clip data has y down
 * and clockwise angles, and the signs are turned here for the scene.
 */
#include "frameworks/pavo/kinetra/DrawLayerInfo.h"

#include "frameworks/pavo/kinetra/ClipScreen.h"
#include "frameworks/pavo/kinetra/TextureGroup.h"
#include "platform/ui/Image.h"

namespace Pavo {
using namespace engine;

Ref<Image> DrawLayerInfo::image() const {
    const Ref<SceneObject> object = display->gameObject();
    return object ? object->GetComponent<Image>() : nullptr;
}

const DataAsset* DrawLayerInfo::DrawnAsset() const {
    // Tested before `data` is touched, since a layer that is just an image has none.
    if (frameDataIndex < 0) return nullptr;
    const std::optional<DataAsset>& asset = data->frames.at(frameDataIndex).asset;
    return asset ? &*asset : nullptr;
}

bool DrawLayerInfo::ShowPicture(const DataAsset& asset) const {
    // The result speaks of the element only: it is true even if the layer has lost its image.
    if (!asset.dataImageRef) return false;
    if (const Ref<Image> shown = image()) {
        shown->SetEnabled(true);
        // The sprite must be set before the two fits, which read their measures from it.
        shown->sprite = asset.dataImageRef->sprite;
        FitSizeToPicture();
        FitPivotToPicture();
    }
    return true;
}

void DrawLayerInfo::HidePicture() const {
    if (const Ref<Image> shown = image()) shown->SetEnabled(false);
}

void DrawLayerInfo::FitSizeToPicture() const {
    if (const Ref<Image> shown = image(); shown && shown->sprite) {
        shown->rect().SetSizeDelta(shown->sprite->rect().size());
    }
}

void DrawLayerInfo::FitPivotToPicture() const {
    if (const Ref<Image> shown = image(); shown && shown->sprite) {
        const Vec2 fromTop = shown->sprite->pivot / shown->pixelsPerUnit();
        // The pivot's height is turned over: (0.25, 0.25) from the top becomes (0.25, 0.75).
        shown->rect().SetPivot({fromTop.x, 1 - fromTop.y});
    }
}

void DrawLayerInfo::SetImageAlpha(float alpha) const {
    if (const Ref<Image> shown = image()) shown->SetAlpha(alpha);
}

void DrawLayerInfo::Place(Vec2 position, bool onScreen) const {
    const Ref<SceneObject> object = display->gameObject();
    if (!object) return;
    // (10, 20) becomes (10, -20) in a loose clip. On a screen area of 400 by 300 it becomes (10 -
    // 200, -20 + 150), that is (-190, 130).
    object->rect().SetAnchoredPosition(onScreen ? ClipScreen::CalculateOffset(position.x, -position.y)
                                                : Vec2{position.x, -position.y});
}

void DrawLayerInfo::Place(const LayerPose& pose, bool onScreen) const {
    const Ref<SceneObject> object = display->gameObject();
    if (!object) return;
    Place(pose.position, onScreen);
    // Goes through the display object, not the transform, so that the layer's growth is multiplied
    // in.
    display->SetScale(pose.scale.WithZ(1));
    object->transform().SetLocalEulerAngles({0, 0, -pose.degrees});
}

}  // namespace Pavo
