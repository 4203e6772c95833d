/*
 * Keeps each pose relative to its parent and derives the world pose when it is read. The local
 * setters store a value and mark the subtree stale; the next reading rebuilds the matrix, parents
 * first. The world setters convert their value through the parent and end in the local ones, so
 * the checks and the marking happen there. Re-parenting is checked here and carried out by
 * `SceneTree::Move`.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

/// Counts writes to all transforms; it only ever grows, over the whole run.
std::uint64_t writes = 0;

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A scale of (2, 0, 4) gives (0.5, 1, 0.25), which avoids a division by zero.
Vec3 Reciprocal(Vec3 scale) {
    const auto of = [](float value) { return value != 0 ? 1 / value : 1; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    // None is stored: cloning copies the pose itself, exactly.
    type.DerivedProperty("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .DerivedProperty("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .DerivedProperty("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .DerivedProperty("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .DerivedProperty("position", &Transform::position, &Transform::SetPosition)
        .DerivedProperty("rotation", &Transform::rotation, &Transform::SetRotation)
        .DerivedProperty("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex);
}

const std::string& Transform::name() const { return owner.name(); }
std::string Transform::Path() const { return owner.Path(); }

void Transform::SetLocalPosition(Vec3 position) {
    if (!IsFinite(position)) return;
    // The anchor is kept apart, and `localPosition()` adds it back: with an anchor of x 4, a
    // position of x 10 is stored as 6.
    offset = position - anchor.WithZ();
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    // This is the squared length. At 0 there is nothing to normalise, and a NaN or infinite part
    // makes it not finite.
    const float norm = Dot(rotation, rotation);
    if (norm == 0 || !std::isfinite(norm)) return;
    turn = rotation.Normalized();
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (!IsFinite(scale)) return;
    this->scale = scale;
    MarkMoved();
}

Quat Transform::rotation() const { return above ? above->rotation() * turn : turn; }

Vec3 Transform::worldScale() const {
    if (!above) return scale;
    // Taking the world rotation out of the matrix leaves the scale on the diagonal: 3 under a
    // parent of 2 reads 6. Reading the diagonal rather than column lengths keeps the sign of a
    // mirrored axis.
    const Mat4 unturned = Mat4::Rotate(rotation().Inverse()) * localToWorld();
    return {unturned.columns[0].x, unturned.columns[1].y, unturned.columns[2].z};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}
void Transform::SetRotation(Quat rotation) {
    // The world rotation is the parent's times `turn`, so the parent's inverse must be on the
    // left.
    SetLocalRotation(above ? above->rotation().Inverse() * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
    // Swings the arm from the point to the object, then turns the object by the same amount. Half
    // a turn about the up axis through the origin takes (1, 0, 0) to (-1, 0, 0).
    const Quat swing = Quat::AngleAxis(degrees, worldAxis);
    SetPosition(point + swing * (position() - point));
    SetRotation(swing * rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = (point - position()).Normalized();
    if (direction != Vec3::Zero) SetRotation(Quat::LookRotation(direction, up));
}

Mat4 Transform::worldToLocal() const {
    // Undoes translation, turn and scale in the reverse of the order in which `Trs` applies them.
    // The parents' part stands on the right, so it acts on a point first.
    const Mat4 undo = Mat4::Scale(Reciprocal(scale)) * Mat4::Rotate(turn.Inverse()) * Mat4::Translate(-localPosition());
    return above ? undo * above->worldToLocal() : undo;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (above) point = above->InverseTransformPoint(point);
    // At position x 10 with scale 2 and no turn, the world x 14 becomes 2. Zero scales are handled
    // as in `worldToLocal()`, so the two agree.
    return turn.Inverse() * (point - localPosition()) * Reciprocal(scale);
}

std::uint32_t Transform::WorldVersion() const {
    // The version rises in `Refresh`, so a stale pose must be rebuilt before it can be compared.
    // Several writes between two readings raise it once.
    if (isStale) Refresh();
    return version;
}

std::uint64_t Transform::ChangeCount() { return writes; }

void Transform::Refresh() const {
    const Mat4 local = Mat4::Trs(localPosition(), turn, scale);
    world = above ? above->localToWorld() * local : local;
    isStale = false;
    ++version;
}

void Transform::MarkMoved() {
    // Counted even if the transform is stale already, as `ChangeCount()` reports writes and not
    // refreshes.
    ++writes;
    MarkStale();
}

void Transform::MarkStale() {
    // Refreshing starts from the root, so everything below a stale transform is stale already.
    if (std::exchange(isStale, true)) return;
    for (Transform* child : below) child->MarkStale();
}

Transform& Transform::root() { return above ? above->root() : *this; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    // Also covers a root that is given no parent: it keeps its place among the roots.
    if (!IsPresent() || parent == above) return;
    // `IsInside` is true for the transform itself, so that is refused too. A cycle would make the
    // walks up and down the tree endless.
    if (parent && parent->IsInside(*this)) return Log::Error("{}: an object cannot become its own descendant", Path());
    const Ref<Scene> scene = owner.scene();
    if (!scene || (parent && !parent->owner.scene())) return Log::Error("{}: a template cannot be re-parented", Path());
    SceneTree::Move(owner, parent.Get(), *scene, keep);
}

bool Transform::IsInside(const Transform& ancestor) const {
    return this == &ancestor || (above && above->IsInside(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *below[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    for (Transform* child : below) {
        const std::string& name = child->name();
        if (path == name) return child;
        // The path differs from the name but starts with it, so it is longer and the index is in
        // range.
        if (!path.starts_with(name) || path[name.size()] != '/') continue;
        // A miss goes on to the next child, so with two children called "a", "a/b" is found under
        // whichever has a "b".
        if (Ref<Transform> found = child->Find(path.substr(name.size() + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = SceneTree::Siblings(*this);
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = SceneTree::Siblings(*this);
    if (!siblings) return;
    // Removed first, so the index counts the other siblings. With four in the list, the largest
    // integer is clamped to 3, which is the end.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + Math::Clamp(index, 0, static_cast<int>(siblings->size())), this);
    SceneTree::NoteChange();
}

}  // namespace engine
