#pragma once

#include <optional>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace engine {

enum class ImageType {
    Simple,
    Sliced,          ///< The sprite's border keeps its size, and the rest stretches.
    Filled,          ///< Shows the share `fillAmount`, growing from the edge `fillOrigin`.
    FilledRadially,  ///< The same as a clock's hand sweeps, starting at that edge.
};

enum class FillOrigin { Left, Bottom, Right, Top };

/// A sprite on a canvas; without one, a box of its colour.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Sprite pixels to a canvas unit: 1 for a sprite of the usual 100 pixels a unit.
    float pixelsPerUnit() const;
    /// Gives the rectangle the sprite's size, and draws its anchors together.
    void SetNativeSize();

    void BuildMesh(UiMesh& mesh) const override;
    Ref<Texture> mainTexture() const override;
    Vec2 PreferredSize() const override;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;  ///< Shown instead while present. Controls swap sprites through it.
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;

    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float cornerRadius = 0;            ///< Rounds a simple or a filled image.
    std::optional<Color> bottomColor;  ///< `color` blends into this towards the bottom.

private:
    Rect FittedArea() const;
    Rect FilledShare() const;
    void ShadeDownwards(UiMesh& mesh) const;
};

}  // namespace engine
