#pragma once

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SInterpolation.h"

namespace engine {
class Image;
}

namespace Pavo {

/// One layer of a clip: its object, and what was last drawn on it. Screens put controls on layers, and those may take
/// away the image or the whole object; so each operation does as much as there is left to do it to.
struct DrawLayerInfo {
    engine::Ref<engine::Image> image() const;
    bool IsCollision() const { return data && data->IsCollision(); }
    /// The element of the key frame that was drawn last, or null.
    const DataAsset* DrawnAsset() const;

    /// Shows the element's picture at its own size, around its pivot. False, with nothing changed, if it has none.
    bool ShowPicture(const DataAsset& asset) const;
    void HidePicture() const;
    void FitSizeToPicture() const;
    void FitPivotToPicture() const;
    void SetImageAlpha(float alpha) const;

    // For the layers of a plain clip, which hang on their anchors. `onScreen` measures from the screen's corner.
    void Place(engine::Vec2 position, bool onScreen) const;
    void Place(const LayerPose& pose, bool onScreen) const;

    engine::Owned<DisplayObject> display;   ///< Its growth multiplies every scale drawn.
    std::shared_ptr<const DataLayer> data;  ///< Null for a layer that is just an image.
    engine::Vec2 offset;                    ///< Added to every position, so y is down.
    int frameDataIndex = -1;                ///< The key frame drawn last.
    bool isBetweenKeys = false;             ///< It was last drawn on the way from that key frame to the next.
    std::optional<SInterpolation> glide;
};

}  // namespace Pavo
