#pragma once

#include "platform/scene/Scenes.h"

namespace engine {

class Component;

/// The operations that change the tree, or the state of its components. Internal to this folder.
///
/// Hooks may change anything, so these work from state and not from plans: each step checks what is true now. They
/// may hold plain pointers across a hook, because a destroyed object's memory lasts until the frame ends.
class SceneTree {
public:
    /// A new object that is in no scene, and so is inactive. It must be linked, or destroyed.
    static SceneObject& MakeObject(std::string name);
    /// Adds a component without running any hook. Throws `FormatError` if the class is no component that can be made.
    static Component& Attach(SceneObject& object, const TypeInfo& type);

    /// These only change links. `UpdateActivity` must follow.
    static void Link(SceneObject& object, Transform& parent);
    static void Link(SceneObject& object, Scene& scene);
    static void Unlink(SceneObject& object);

    /// Moves an object that is in a scene under a parent or, without one, to the roots of `scene`.
    static void Move(SceneObject& object, Transform* parent, Scene& scene, Keep keep);
    /// Sets the local position or, for an object with a rectangle, the anchored one: a scene file's "position".
    static void SetOffset(Transform& transform, Vec3 offset) {
        transform.SetLocalPosition(offset + transform.anchor.WithZ());
    }
    /// The list that the transform is in; null for one that is not linked.
    static std::vector<Transform*>* Siblings(const Transform& transform);

    /// Works out which objects of these subtrees are active, and runs the hooks of those that changed.
    static void UpdateActivity(std::span<SceneObject* const> tops);
    static void UpdateActivity(SceneObject& top);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the component is owed.
    static void Settle(Component& component);

    /// Clones the subtree, and gives the copy of `wanted`: its top object, or one of that object's components.
    static Object& Clone(const SceneObject& original, const Placement& placement, const Object& wanted);

    /// Marks an object or component as due for destruction, so that it no longer starts.
    static void Doom(Object& object);
    static bool IsDoomed(const Component& component);
    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    /// Carries out the `Destroy` calls that are due.
    static void DestroyDue();

    /// The oldest active object that `matches` accepts.
    static Ref<SceneObject> FindOldest(FunctionRef<bool(const SceneObject&)> matches);
    /// Whether the object's own path ends in the names of `path`. A leading "/" ties it to a root.
    static bool EndsWithPath(const SceneObject& object, std::string_view path);

    static void NoteChange() { ++changes; }
    static std::uint64_t ChangeCount() { return changes; }

private:
    struct Copies;

    static void CollectChanged(SceneObject& object, std::vector<Component*>& changed);
    static SceneObject& CopyShape(const SceneObject& original, Copies& copies);
    static void MarkDying(SceneObject& object);
    static void ForEachDying(SceneObject& object, void (*step)(Component&));
    static void EndLife(Component& component);
    static void Bury(SceneObject& object);
    static void Bury(Component& component);

    static inline std::uint64_t changes = 0;  // Only ever grows, over the whole run.
};

}  // namespace engine
