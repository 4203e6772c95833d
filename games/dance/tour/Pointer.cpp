/*
 * Poses the tour's hand beside its target and moves it by weighting the sources of a parent
 * constraint. SetSourceObject picks the targets, SetOrientation the side, and OnUpdate shifts the
 * weights when there are two.
 */
#include "games/dance/tour/Pointer.h"

#include "platform/core/Time.h"

namespace Tressol::Nivra::UI {
namespace {

// The pivot lies on the hand's edge nearest the target: for top it is the middle of the lower
// edge, so the hand stands above.
constexpr struct {
    PointerPosition side;
    engine::Vec2 pivot;
    engine::Vec3 degrees;
} kPoses[] = {
    {PointerPosition::top, {0.5f, 0}, {0, 0, 20}},          {PointerPosition::bottom, {0.5f, 1}, {0, 0, 180}},
    {PointerPosition::left, {1, 0.5f}, {0, 0, 110}},        {PointerPosition::right, {0, 0.5f}, {180, 0, 290}},
    {PointerPosition::topLeft, {0.85f, 0.15f}, {0, 0, 70}},
};

}  // namespace

void Pointer::Describe(engine::Type<Pointer>& type) {
    type.Field("rt", &Pointer::rt)
        .Field("imageRT", &Pointer::imageRT)
        .Field("position", &Pointer::position)
        .Field("constraint", &Pointer::constraint)
        .Field("lerpDuration", &Pointer::lerpDuration)
        .Field("startValue", &Pointer::startValue)
        .Field("endValue", &Pointer::endValue)
        .Method("SetOrientation", &Pointer::SetOrientation)
        .Method("HidePointer", &Pointer::HidePointer);
}

void Pointer::SetOrientation(PointerPosition side) {
    imageRT->object().SetActive(true);
    position = side;
    // Rotate adds to the present turn, so without this reset choosing top twice would tilt the
    // hand by 40 degrees, not 20.
    imageRT->transform().SetLocalRotation(engine::Quat::Identity);
    for (const auto& pose : kPoses) {
        if (pose.side != side) continue;
        rt->SetPivot(pose.pivot);
        imageRT->transform().Rotate(pose.degrees);
    }
}

void Pointer::SetSourceObject(engine::RectTransform& target, engine::Ref<engine::RectTransform> second) {
    timeElapsed = 0;
    constraint->sources = {{target.transform(), 1}};
    if (second) constraint->sources.push_back({second->transform(), 0});
}

void Pointer::OnUpdate() {
    // A single target keeps the full weight it was given.
    if (constraint->sources.size() < 2) return;
    const float valueToLerp = engine::Math::Lerp(startValue, endValue, timeElapsed / lerpDuration);
    // The two weights add up to 1. With the default values, 0.375 seconds into a glide gives the
    // first target 0.25 and the second 0.75.
    constraint->sources[0].weight = valueToLerp;
    constraint->sources[1].weight = 1 - valueToLerp;

    timeElapsed += engine::Time::Delta();
    if (timeElapsed <= lerpDuration) return;
    timeElapsed = 0;
    // Swapping the ends makes the next glide run back the other way.
    std::swap(startValue, endValue);
}

}  // namespace Tressol::Nivra::UI
