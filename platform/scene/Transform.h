#pragma once

#include <vector>

#include "platform/core/Type.h"
#include "platform/core/math/Mat4.h"

namespace engine {

class RectTransform;
class SceneObject;

/// What a re-parented object keeps.
enum class Keep { World, Local };

/// A scene object's place: its pose, its parent and its children. Every scene object has exactly one.
///
/// By name it offers "localPosition", "localRotation", "localEulerAngles", "localScale", "position", "rotation" and
/// "eulerAngles". Setters ignore values that are not finite.
class Transform final : public Object {
public:
    static void Describe(Type<Transform>& type);

    SceneObject& object() const { return owner; }
    const std::string& name() const;
    std::string Path() const override;
    /// Absent unless the object is laid out as UI.
    Ref<RectTransform> FindRect() const { return rect; }

    Vec3 localPosition() const { return offset + anchor.WithZ(); }
    Quat localRotation() const { return turn; }
    Vec3 localEulerAngles() const { return turn.EulerAngles(); }
    Vec3 localScale() const { return scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);  ///< Normalised; a zero rotation is ignored.
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return localToWorld().translation(); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    Vec3 worldScale() const;  ///< Exact unless a parent's uneven scale skews it.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 right() const { return rotation() * Vec3::Right; }
    Vec3 up() const { return rotation() * Vec3::Up; }
    Vec3 forward() const { return rotation() * Vec3::Forward; }

    /// Moves or turns along the object's own axes.
    void Translate(Vec3 step) { SetPosition(position() + rotation() * step); }
    void Rotate(Vec3 degrees) { SetLocalRotation(turn * Quat::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Vec3::Up);

    const Mat4& localToWorld() const {
        if (isStale) Refresh();
        return world;
    }
    /// An axis of scale 0 is taken as unscaled, so a flattened object can still be hit.
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return rotation().Inverse() * direction; }

    /// Differs from its last reading if the world pose may have changed since.
    std::uint32_t WorldVersion() const;
    /// Differs from its last reading if any transform has been written since.
    static std::uint64_t ChangeCount();

    Ref<Transform> parent() const { return above; }
    Transform& root();
    /// An absent parent makes the object a root of its scene. A parent inside its own subtree is an error.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// Also true for the transform itself.
    bool IsInside(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(below.size()); }
    Transform& Child(int index) const;  ///< Throws `std::out_of_range`.
    /// A copy of the list, so the loop may change the tree.
    std::vector<Ref<Transform>> Children() const { return {below.begin(), below.end()}; }
    /// A child by name, or a descendant by "a/b" path, active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class RectTransform;
    friend class SceneObject;
    friend class SceneTree;

    explicit Transform(SceneObject& owner) : owner(owner) {}

    void Refresh() const;
    void MarkMoved();
    void MarkStale();

    // A move touches only the fields from `below` to `isStale`, so they lie together, ahead of the rest.
    SceneObject& owner;
    Transform* above = nullptr;     // The tree keeps its own links right, so they need no `Ref`.
    std::vector<Transform*> below;  // It owns these children's objects.

    Vec2 anchor;  ///< Where a rect transform's anchors put the origin of `offset`.
    Vec3 offset;
    mutable bool isStale = true;
    mutable std::uint32_t version = 0;
    Quat turn;
    Vec3 scale = Vec3::One;
    mutable Mat4 world;

    Ref<RectTransform> rect;
};

}  // namespace engine
