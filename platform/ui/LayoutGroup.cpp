/*
 * Places an object's children in a line or a grid. Apply takes the padding off the rectangle, has
 * the derived group's Arrange give each child a corner and a size, and writes these to the
 * children. Corners are measured from the top left with y downwards until that last step. Arrange
 * and PreferredSize share one Extent, so the size a group asks for matches the room its children
 * take up.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/ScreenShape.h"

namespace engine {
namespace {

constexpr float kFitTolerance = 0.001f;

// 7 by 3 gives 3, 6 by 3 gives 2, and nothing gives 0.
int DivideRoundingUp(int count, int by) { return count > 0 ? (count - 1) / by + 1 : 0; }

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::Apply() {
    std::vector<Slot> slots = Arrange(rect().size() - PaddingSize());
    for (Slot& slot : slots) slot.corner += {padding.x, padding.w};
    // The computed slots are compared, not the children's real places, so a child moved by code
    // stays there until some slot comes out different.
    if (slots == applied) return;
    applied = slots;

    for (const auto& [child, corner, size] : slots) {
        if (!child) continue;
        child->SetAnchors(Vec2::Up, Vec2::Up);
        child->SetSizeDelta(size);
        // Turns y upwards and moves from the corner to the pivot: a corner of (10, 20) and a size
        // of (100, 40) with a central pivot give (60, -40).
        child->SetAnchoredPosition(Vec2{corner.x, -corner.y - size.y} + size * child->pivot());
    }
}

std::vector<LayoutGroup::Slot> LayoutGroup::Children() const {
    std::vector<Slot> slots;
    for (const Ref<Transform>& child : transform().Children()) {
        const Ref<RectTransform> box = child->FindRect();
        const Ref<LayoutElement> element = child->object().GetComponent<LayoutElement>();
        if (!box || !child->object().activeSelf() || (element && element->ignoreLayout)) continue;
        slots.push_back({.child = box, .size = box->sizeDelta()});
    }
    return slots;
}

Vec2 LayoutGroup::Alignment() const {
    const int anchor = static_cast<int>(childAlignment);
    // The column and the row of a three by three table, halved to shares: 5 is column 2 of row 1
    // and gives (1, 0.5).
    return Vec2{static_cast<float>(anchor % 3), static_cast<float>(anchor / 3)} / 2;
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

std::vector<LayoutGroup::Slot> LinearLayoutGroup::MeasuredChildren() const {
    std::vector<Slot> slots = Children();
    if (!childControlWidth && !childControlHeight) return slots;
    for (Slot& slot : slots) {
        const Vec2 preferred = Layout::PreferredSize(slot.child->object());
        if (childControlWidth) slot.size.x = preferred.x;
        if (childControlHeight) slot.size.y = preferred.y;
    }
    return slots;
}

Vec2 LinearLayoutGroup::Extent(const std::vector<Slot>& slots) const {
    const int along = Along();
    Vec2 extent;
    for (const Slot& slot : slots) {
        extent[along] += slot.size[along] + spacing;
        extent[1 - along] = std::max(extent[1 - along], slot.size[1 - along]);
    }
    // Takes back the gap counted after the last child: 100 and 50 with a spacing of 10 come to
    // 160.
    if (!slots.empty()) extent[along] -= spacing;
    return extent;
}

Vec2 LinearLayoutGroup::PreferredSize() const { return Extent(MeasuredChildren()) + PaddingSize(); }

std::vector<LayoutGroup::Slot> LinearLayoutGroup::Arrange(Vec2 room) const {
    const int along = Along();
    std::vector<Slot> slots = MeasuredChildren();
    const int across = 1 - along;
    const Vec2 alignment = Alignment();
    const float extent = Extent(slots)[along];
    const float spare = room[along] - extent;
    // Growing needs the expand setting, but shrinking needs control of the children's size.
    const bool shares = spare > 0 ? Expands(along) : Controls(along);
    // Spare room is shared equally; a shortage is taken from each child in proportion to its size, so that the small
    // ones do not vanish while the large ones still overflow.
    const float sizes = extent - spacing * static_cast<float>(std::max(std::ssize(slots) - 1, std::ptrdiff_t{0}));
    const auto growth = [&](float size) {
        if (!shares) return 0.f;
        if (spare > 0) return spare / static_cast<float>(slots.size());
        // Sizes of 300 and 100 that are 200 too long lose 150 and 50.
        return sizes > 0 ? spare * size / sizes : 0.f;
    };

    // Shared cells fill the room from its start. Otherwise the line moves as a whole, and a
    // centred one that is too long sticks out equally at both ends.
    float next = shares ? 0 : spare * alignment[along];
    for (Slot& slot : slots) {
        const float cell = std::max(slot.size[along] + growth(slot.size[along]), 0.f);
        if (Controls(along)) slot.size[along] = cell;
        if (Controls(across) && (Expands(across) || slot.size[across] > room[across])) slot.size[across] = room[across];
        // A child whose size the group does not control keeps it and is aligned within its cell:
        // 100 in a cell of 120, centred, starts 10 in.
        slot.corner[along] = next + (cell - slot.size[along]) * alignment[along];
        slot.corner[across] = (room[across] - slot.size[across]) * alignment[across];
        next += cell + spacing;
    }
    return slots;
}

int TurningLayoutGroup::Along() const { return ShapeOfScreen() == ScreenShape::Upright ? 1 : 0; }

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns)
        .Field("rows", &GridLayoutGroup::rows);
}

int GridLayoutGroup::ColumnsFor(int count) const {
    if (columns > 0) return columns;
    if (rows > 0) return std::max(DivideRoundingUp(count, rows), 1);
    // The last column needs no gap after it, so one spacing is added before dividing: 430 units
    // hold four cells of 100 spaced by 10, as 440 / 110 is 4. The tolerance keeps a rounding error
    // from losing the fourth.
    const float room = rect().size().x - PaddingSize().x + spacing.x + kFitTolerance;
    return std::max(Math::FloorToInt(room / (cellSize.x + spacing.x)), 1);
}

Vec2 GridLayoutGroup::Extent(int count) const {
    if (count == 0) return {};
    const int perRow = ColumnsFor(count);
    // A grid with fewer children than columns is only as wide as those children, so alignment
    // centres what is there.
    const Vec2 cells{static_cast<float>(std::min(perRow, count)), static_cast<float>(DivideRoundingUp(count, perRow))};
    return cells * (cellSize + spacing) - spacing;
}

Vec2 GridLayoutGroup::PreferredSize() const { return Extent(static_cast<int>(Children().size())) + PaddingSize(); }

std::vector<LayoutGroup::Slot> GridLayoutGroup::Arrange(Vec2 room) const {
    std::vector<Slot> slots = Children();
    const int count = static_cast<int>(slots.size());
    const int perRow = ColumnsFor(count);
    const Vec2 first = (room - Extent(count)) * Alignment();
    for (int index = 0; index < count; ++index) {
        // Cells fill row by row: with four to a row, index 5 lands in column 1 of row 1. A short
        // last row starts at the block's left edge.
        const Vec2 cell{static_cast<float>(index % perRow), static_cast<float>(index / perRow)};
        slots[index].corner = first + cell * (cellSize + spacing);
        slots[index].size = cellSize;
    }
    return slots;
}

}  // namespace engine
