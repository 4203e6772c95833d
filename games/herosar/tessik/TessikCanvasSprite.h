#pragma once

#include <string>
#include <vector>

#include "games/herosar/tessik/ITessikSprite.h"
#include "games/herosar/tessik/TessikFile.h"
#include "games/herosar/tessik/TessikImage.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// One layer on a canvas: chooses the frame's sprite, and drives the image beside it.
class TessikCanvasSprite final : public engine::Component, public ITessikSprite {
public:
    static void Describe(engine::Type<TessikCanvasSprite>& type);

    /// Adds the image.
    void Setup() { spriteImage = object().AddComponent<TessikImage>(); }
    /// Frame 0 of "head" is the sprite "head-0001". Without such a sprite nothing shows.
    void UpdateSprite(const std::vector<engine::Ref<engine::Sprite>>& librarySprites,
                      const std::string& libraryItemName, int frameIndex);

    void SetOffset(engine::Vec2 value) override { offset = value; }
    void SetTransform(const TessikMatrix& value, bool forced) override;
    engine::Color GetColor() const override { return spriteImage ? spriteImage->color : engine::Color::White; }
    void SetColor(float a, engine::Color tintColor, float tintPercent) override;
    void SetAlpha(float a) { spriteImage->SetAlpha(a); }
    void SetVisibility(bool visible) override { spriteImage->SetEnabled(visible); }
    TessikSpriteColorMode GetColorMode() const override { return colorMode; }

    engine::Bounds GetBounds() const { return spriteImage->GetBounds(); }
    engine::Vec2 GetScale() const {
        return {engine::Vec2{matrix.a, matrix.b}.Length(), engine::Vec2{matrix.c, matrix.d}.Length()};
    }
    float GetRotation() const;  ///< Degrees, anticlockwise.

    /// Shown in place of the frames, from the next change of frame on.
    std::string overrideSpriteName;
    TessikSpriteColorMode colorMode = TessikSpriteColorMode::Normal;

private:
    engine::Ref<TessikImage> spriteImage;
    TessikMatrix matrix;
    engine::Vec2 offset;
    std::string prevLibraryItemName;
    int prevFrameIndex = -1;
    bool showsOverride = false;
};

}  // namespace com::lantermoss::kestroar
