/*
 * Shows an animation's layers on a canvas, with a TessikCanvasSprite on each layer object. The
 * base class drives it: loading calls SetupLayerGameObject and then CreateSpriteForLayer for each
 * new layer, and a draw calls UpdateSprite for the layers it poses and AdjustLayerVisibility at
 * the end. The bounds methods measure what the latest draw left active.
 */
#include "games/herosar/tessik/TessikCanvasAnimator.h"

#include <optional>
#include <utility>

#include "games/herosar/tessik/TessikBaseAnimator.h"
#include "games/herosar/tessik/TessikCanvasSprite.h"
#include "platform/core/Type.h"
#include "platform/ui/Canvas.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TessikCanvasAnimator::Describe(Type<TessikCanvasAnimator>& type) {
    type.Base<TessikBaseAnimator>().Field("librarySprites", &TessikCanvasAnimator::librarySprites);
}

void TessikCanvasAnimator::ResetSpriteOverrideNames() {
    for (const Layer& layer : layers) layer.sprite.As<TessikCanvasSprite>()->overrideSpriteName.clear();
}

Bounds TessikCanvasAnimator::GetCurrentBounds() {
    // The first call forces a draw, so that the sprites are placed before they are measured.
    if (!std::exchange(boundsHaveBeenFound, true)) Draw(true);
    std::optional<Bounds> whole;
    for (const Layer& layer : layers) {
        if (!layer.object->activeSelf()) continue;
        const Bounds part = layer.sprite.As<TessikCanvasSprite>()->GetBounds();
        // Starts from the first active layer, so no default box widens the result: x from 2 to 3
        // and from 4 to 6 gives 2 to 6.
        if (!whole) whole = part;
        whole->Encapsulate(part);
    }
    return whole.value_or(Bounds{});
}

Bounds TessikCanvasAnimator::GetCurrentBoundsScaled() {
    Bounds bounds = GetCurrentBounds();
    // At a scale of 2, a width of 200 becomes 100. Without a canvas the size stays as it is.
    if (const Ref<Canvas> canvas = Canvas::Of(object())) bounds.size /= canvas->scaleFactor();
    return bounds;
}

SceneObject& TessikCanvasAnimator::SetupLayerGameObject(std::string goName) {
    SceneObject& made = TessikBaseAnimator::SetupLayerGameObject(std::move(goName));
    // Layers made as 0, 1, 2 end up in the order 2, 1, 0.
    made.transform().SetAsFirstSibling();  // The file lists the topmost layer first.
    made.rect();
    return made;
}

ITessikSprite& TessikCanvasAnimator::CreateSpriteForLayer(SceneObject& layerGO) {
    TessikCanvasSprite& sprite = layerGO.AddComponent<TessikCanvasSprite>();
    sprite.Setup();
    return sprite;
}

void TessikCanvasAnimator::UpdateSprite(ITessikSprite& sprite, const std::string& libraryItemName, int frameIndex) {
    dynamic_cast<TessikCanvasSprite&>(sprite).UpdateSprite(librarySprites, libraryItemName, frameIndex);
}

void TessikCanvasAnimator::AdjustLayerVisibility() {
    for (const Layer& layer : layers) layer.sprite->SetVisibility(visible);
}

}  // namespace com::lantermoss::kestroar
