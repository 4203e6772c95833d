#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Layout.h"

namespace engine {

/// Arranges its active children that have a rectangle, anchoring each to its own top left corner. It writes to them
/// only when the arrangement changes, so a child can be tweened or dragged away in between.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Type<LayoutGroup>& type);

    void Apply() final;

    Vec4 padding;  ///< Left, bottom, right, top.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    /// A child's box, measured right and down from the top left corner inside the padding.
    struct Slot {
        Ref<RectTransform> child;
        Vec2 corner;
        Vec2 size;
        bool operator==(const Slot&) const = default;
    };

    virtual std::vector<Slot> Arrange(Vec2 room) const = 0;

    std::vector<Slot> Children() const;
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    /// The share of spare room that goes to the left of the children, and above them.
    Vec2 Alignment() const;

private:
    void OnEnable() override { applied.clear(); }

    std::vector<Slot> applied;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    Vec2 PreferredSize() const override;

    float spacing = 0;
    /// Sets the children to their preferred size, shrunk in proportion where the room is too small; otherwise they keep
    /// their own.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Shares the spare room among the children. Those whose size is controlled grow into it.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit LinearLayoutGroup(int axis) : direction(axis) {}

    /// 0 lines the children up in a row, 1 in a column.
    virtual int Along() const { return direction; }

private:
    std::vector<Slot> Arrange(Vec2 room) const override;
    std::vector<Slot> MeasuredChildren() const;
    Vec2 Extent(const std::vector<Slot>& slots) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int direction;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// A row while the screen is sideways and a column while it stands upright: a row of large buttons that fills a wide
/// screen stands small across the middle of a tall one, and a column of them fills it. It turns as the screen does.
class TurningLayoutGroup final : public LinearLayoutGroup {
public:
    TurningLayoutGroup() : LinearLayoutGroup(0) {}

private:
    int Along() const override;
};

/// Cells of one size, filled row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Vec2 PreferredSize() const override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as `rows` needs, or else as fit.
    int rows = 0;

private:
    std::vector<Slot> Arrange(Vec2 room) const override;
    int ColumnsFor(int count) const;
    Vec2 Extent(int count) const;
};

}  // namespace engine
