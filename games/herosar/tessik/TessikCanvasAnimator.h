#pragma once

#include <string>
#include <vector>

#include "games/herosar/tessik/ITessikSprite.h"
#include "games/herosar/tessik/TessikBaseAnimator.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/core/math/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace com::lantermoss::kestroar {

/// Shows a Tessik animation with the images of a canvas.
class TessikCanvasAnimator final : public TessikBaseAnimator {
public:
    static void Describe(engine::Type<TessikCanvasAnimator>& type);

    /// On a canvas all layers lie at depth 0.
    void Rebuild() override { TessikBaseAnimator::Rebuild(0); }
    void ResetSpriteOverrideNames() override;
    engine::Bounds GetCurrentBounds() override;
    /// The same, with its size in the canvas's units.
    engine::Bounds GetCurrentBoundsScaled();

    std::vector<engine::Ref<engine::Sprite>> librarySprites;  ///< Every frame of every symbol.

private:
    engine::SceneObject& SetupLayerGameObject(std::string goName) override;
    ITessikSprite& CreateSpriteForLayer(engine::SceneObject& layerGO) override;
    void UpdateSprite(ITessikSprite& sprite, const std::string& libraryItemName, int frameIndex) override;
    void AdjustLayerVisibility() override;

    bool boundsHaveBeenFound = false;
};

}  // namespace com::lantermoss::kestroar
