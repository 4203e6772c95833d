/*
 * Wraps a scene object and keeps its own copy of the pose beside the transform's. Setters store a
 * value first, then write it through if the scene object still exists. Positions and scales are
 * read from the copy, except by a plain object, which asks the transform. The copy is y up like
 * the transform, so y is flipped only on its way in from or out to callers. Code that moves the
 * transform directly leaves the copy stale until `RereadPosition` runs.
 */
#include "frameworks/pavo/display/DisplayObject.h"

#include "frameworks/pavo/display/CustomProperties.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/util/SVector2.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Pavo {
using namespace engine;
namespace {

SceneObject& CreateShape(Primitive shape) {
    // Indexed by the enum's value, so the names must stand in the order of `Primitive`, and a
    // ninth shape needs a ninth name.
    constexpr const char* kNames[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad", "Torus", "Cone"};
    SceneObject& object = SceneObject::Create(kNames[static_cast<int>(shape)]);
    object.AddComponent<MeshRenderer>().mesh = Mesh::Of(shape);
    return object;
}

}  // namespace

DisplayObject::DisplayObject(std::string name, Style style)
    : DisplayObject(SceneObject::Create(std::move(name)), style) {}

DisplayObject::DisplayObject(SceneObject& wrapped, Style style)
    : invertAxisY(style == Style::Display),
      object(wrapped),
      label(wrapped.name()),
      position(wrapped.transform().localPosition()),
      scaling(wrapped.transform().localScale()),
      style(style) {
    if (style == Style::Display) group = wrapped.GetOrAddComponent<CanvasGroup>();
}

std::string DisplayObject::Path() const { return object ? object->Path() : label; }

// A plain object whose scene object is gone falls back to the last position stored here.
Vec3 DisplayObject::LocalPosition() const {
    return IsPlain() && object ? object->transform().localPosition() : position;
}

void DisplayObject::SetLocalPosition(Vec3 value) {
    position = value;
    if (object) object->transform().SetLocalPosition(value);
}

Vec3 DisplayObject::LocalScale() const {
    if (!IsPlain() || !object) return scaling;
    // A plain object reads what others have written to its transform since, taking its growth out again.
    const Vec3 seen = object->transform().localScale();
    // The exact match returns the stored scale without a division, so repeated reads gather no
    // rounding error.
    if (seen == Grown(scaling)) return scaling;
    // With growth 1.5, a transform that others set to 4.5 reads as 3. The z is not divided,
    // because `Grown` leaves it alone.
    return {seen.x / grown, seen.y / grown, seen.z};
}

void DisplayObject::SetLocalScale(Vec3 value) {
    scaling = value;
    if (object) object->transform().SetLocalScale(Grown(value));
}

// The own scale must be read before the growth changes. For a plain object at scale 2 going from
// growth 1 to 1.5, the transform becomes 3; read afterwards, the 2 would be divided by 1.5 and the
// growth would cancel itself out.
void DisplayObject::SetGrowth(float growth) {
    const Vec3 own = LocalScale();
    grown = growth;
    SetLocalScale(own);
}

void DisplayObject::RereadPosition() {
    if (object) position = object->transform().localPosition();
}

void DisplayObject::SetPosition(float px, float py) {
    // Refreshes the stored z, which the next line passes on.
    RereadPosition();
    SetPosition(px, py, position.z);
}

void DisplayObject::SetPosition(float px, float py, float pz) { SetLocalPosition({px, Flipped(py), pz}); }

void DisplayObject::SetPosition(const SVector2& point) { SetPosition(point.vector().x, point.vector().y); }

void DisplayObject::SetScale(float scale) { SetLocalScale({scale, scale, IsPlain() ? LocalScale().z : scale}); }

void DisplayObject::ScaleAround(Vec3 pivot, float newScale) {
    RereadPosition();
    // The distance to the pivot grows with the scale: pivot 100, position 140 and a scale from 1
    // to 2 give 100 + 40 * 2 = 180. This has to precede `SetScale`, since it needs the old scale.
    // From scale 0 there is no ratio, so the object stays put.
    if (scaleX() != 0) SetLocalPosition(pivot + (position - pivot) * (newScale / scaleX()));
    SetScale(newScale);
}

void DisplayObject::SetRotation(float degrees) {
    clockwise = degrees;
    // Negated because the transform's angles turn the other way from the clockwise degrees kept
    // here.
    if (object) object->transform().SetLocalEulerAngles({0, 0, -degrees});
}

void DisplayObject::SetVisible(bool visible) {
    // Compares with the remembered flag, not with the scene object, and stores the new one even
    // when that object is gone.
    if (std::exchange(isVisible, visible) != visible && object) object->SetActive(visible);
}

// A plain object looks the group up on each call, so it notices one added later; a solid one never
// has any.
Ref<CanvasGroup> DisplayObject::canvasGroup() const {
    return IsPlain() && object ? object->GetComponent<CanvasGroup>() : group;
}

float DisplayObject::alpha() const {
    const Ref<CanvasGroup> fader = canvasGroup();
    return fader ? fader->alpha : 1;
}

void DisplayObject::SetAlpha(float alpha) {
    if (const Ref<CanvasGroup> fader = canvasGroup()) fader->alpha = alpha;
}

void DisplayObject::SetTint(float r, float g, float b) {
    if (const Ref<Image> image = object ? object->GetComponent<Image>() : nullptr) {
        image->color = {r, g, b, image->alpha()};
    }
}

void DisplayObject::Clear() {
    if (object) DestroyNow(object->GetComponent<Image>());
}

Vec2 DisplayObject::GetSize() const {
    const Ref<RectTransform> rect = object ? object->transform().FindRect() : nullptr;
    return rect ? rect->sizeDelta() : Vec2{};
}

void DisplayObject::SetPivot(Vec2 pivot) {
    if (const Ref<RectTransform> rect = object ? object->transform().FindRect() : nullptr) rect->SetPivot(pivot);
}

void DisplayObject::AddChild(DisplayObject& display, bool worldTransform) {
    if (!object) return;
    display.SetParent(object, worldTransform);
    // Only the adoption is recorded here; `SetParent` and `RemoveChild` leave `adopter` as it was.
    display.adopter = this;
}

void DisplayObject::SetParent(Ref<SceneObject> parent, bool worldTransform) {
    if (!object) return;
    object->transform().SetParent(parent ? &parent->transform() : nullptr, worldTransform ? Keep::World : Keep::Local);
    // Keeping the world place changes the local position, which the stored copy would otherwise
    // miss.
    if (DisplayTraits::Current().reparentingRereadsPosition) RereadPosition();
}

void DisplayObject::RemoveChild(DisplayObject& display) {
    // Does nothing unless this object is the direct parent; the removed child keeps its place in
    // the world.
    if (object && display.object && display.object->parent() == object) display.SetParent(nullptr, true);
}

std::vector<Ref<SceneObject>> DisplayObject::GetChildren() const {
    std::vector<Ref<SceneObject>> children;
    if (!object) return children;
    for (const Ref<Transform>& child : object->transform().Children()) children.emplace_back(child->object());
    return children;
}

Ref<SceneObject> DisplayObject::GetChild(std::string_view childName) const {
    for (const Ref<SceneObject>& child : GetChildren()) {
        if (child->name() == childName) return child;
    }
    return nullptr;
}

Ref<DisplayObject> DisplayObject::GetLayer(std::string_view layerName) {
    const Ref<SceneObject> child = GetChild(layerName);
    if (!child) return nullptr;
    // Each call adds a wrapper, even for a child that already has one, so those whose scene object
    // is gone are dropped first.
    std::erase_if(childWrappers, [](const Owned<DisplayObject>& wrapper) { return !wrapper->object; });
    return childWrappers.emplace_back(MakeOwned<DisplayObject>(*child, IsPlain() ? Style::Plain : Style::Display));
}

void DisplayObject::AddCustomComponent() {
    // An existing component keeps the display object it already leads to.
    if (object && !customProperties()) object->AddComponent<CustomProperties>().display = this;
}

Ref<CustomProperties> DisplayObject::customProperties() const {
    return object ? object->GetComponent<CustomProperties>() : nullptr;
}

void DisplayObject::Free() {
    // The reference is emptied before the destruction, so a second call finds nothing left to
    // destroy.
    Destroy(std::exchange(object, nullptr));
    adopter = nullptr;
}

DisplayObject3D::DisplayObject3D(std::string name) : DisplayObject(std::move(name), Style::Solid) {}

// Starts from the transform's angles, so that turning one axis later keeps the other two.
DisplayObject3D::DisplayObject3D(SceneObject& wrapped)
    : DisplayObject(wrapped, Style::Solid), angles(wrapped.transform().localEulerAngles()) {}

DisplayObject3D::DisplayObject3D(Primitive shape) : DisplayObject3D(CreateShape(shape)) {}

// Unlike `SetRotation` of the base class, this passes the angles on without a change of sign.
void DisplayObject3D::SetRotate(Vec3 degrees) {
    angles = degrees;
    if (gameObject()) gameObject()->transform().SetLocalEulerAngles(degrees);
}

}  // namespace Pavo
