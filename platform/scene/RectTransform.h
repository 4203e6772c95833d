#pragma once

#include "platform/core/math/Rect.h"
#include "platform/scene/Component.h"

namespace engine {

/// Gives an object a rectangle, laid out in its parent's. It works beside the transform, which still holds the scale,
/// the rotation and the local position; the anchored position is another view of that position.
///
/// The anchors are fractions of the parent's rectangle (an empty one, if the parent has none). The size is the
/// anchors' span plus `sizeDelta`. The pivot, a fraction of the own rectangle, is the transform's origin.
/// Every change takes effect at once, down the tree, on inactive objects too. An object has at most one.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 anchorMin() const { return low; }
    Vec2 anchorMax() const { return high; }
    Vec2 pivot() const { return origin; }
    Vec2 sizeDelta() const { return extra; }
    /// The pivot's offset from its anchors.
    Vec2 anchoredPosition() const { return transform().offset.xy(); }

    // Each of these keeps the values of the others.
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, high); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(low, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 delta);
    void SetAnchoredPosition(Vec2 position);

    /// The corners' offsets from their anchors. Setting one keeps the other.
    Vec2 offsetMin() const { return anchoredPosition() - extra * origin; }
    Vec2 offsetMax() const { return offsetMin() + extra; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space, so around the pivot.
    Rect rect() const { return area; }
    Vec2 size() const { return area.size(); }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - span); }
    /// Anchors the rectangle to all of its parent's.
    void Stretch();

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class SceneTree;

    void LayOut();

    Vec2 low{0.5f, 0.5f};
    Vec2 high{0.5f, 0.5f};
    Vec2 origin{0.5f, 0.5f};
    Vec2 extra{100, 100};
    Vec2 span;
    Rect area;
};

}  // namespace engine
