#include "platform/scene/RectTransform.h"

namespace engine {
namespace {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .DerivedProperty("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .DerivedProperty("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .DerivedProperty("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (!IsFinite(min) || !IsFinite(max)) return;
    low = min;
    high = max;
    LayOut();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (!IsFinite(pivot)) return;
    origin = pivot;
    LayOut();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (!IsFinite(delta)) return;
    extra = delta;
    LayOut();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (!IsFinite(position)) return;
    transform().offset = position.WithZ(transform().offset.z);
    transform().MarkMoved();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * origin);
    SetSizeDelta(max - min);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2::Zero, Vec2::One);
    SetOffsets(Vec2::Zero, Vec2::Zero);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return transform().TransformPoint(area.PointAt({x, y}).WithZ()); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void RectTransform::LayOut() {
    Transform& place = transform();
    const Rect outer = place.above && place.above->rect ? place.above->rect->area : Rect{};
    span = outer.size() * (high - low);

    const Vec2 anchor = outer.PointAt(low) + span * origin;
    if (std::exchange(place.anchor, anchor) != anchor) place.MarkMoved();

    const Vec2 size = span + extra;
    const Rect laidOut{-size.x * origin.x, -size.y * origin.y, size.x, size.y};
    if (std::exchange(area, laidOut) == laidOut) return;
    for (std::size_t i = 0; i < place.below.size(); ++i) {
        if (const Ref<RectTransform> child = place.below[i]->rect) child->LayOut();
    }
    if (object().IsActive()) object().Notify([](Component& component) { component.OnRectChanged(); });
}

}  // namespace engine
