#pragma once

#include "platform/scene/Transform.h"

namespace engine {

class Component;
class Scene;

/// Whether a search takes in inactive objects.
enum class Inactive { Skip, Include };
/// Whether a message that reaches no method is an error.
enum class Receiver { Required, Optional };

/// A named node of a scene, with a transform and components. It belongs to its parent, or to its scene.
///
///     SceneObject& apple = basket.AddChild("Apple");
///     apple.AddComponent<Apple>().points = 20;
///     if (Ref<Basket> basket = apple.GetComponentInParent<Basket>()) basket->Wobble();
///
/// In every look-up, `T` is a component class or an interface that components implement.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, active root of the active scene.
    static SceneObject& Create(std::string name);
    /// A new, active last child, at this object's origin and on its layer.
    SceneObject& AddChild(std::string name);

    /// The oldest active object of that name, or at the end of that "a/b" path, in all loaded scenes.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    const std::string& name() const { return label; }
    void SetName(std::string name) { label = std::move(name); }
    std::string Path() const override;  ///< "Canvas/Menu/Play".

    const std::string& tag() const { return marker; }  ///< Empty if it has none.
    void SetTag(std::string tag) { marker = std::move(tag); }
    int layer() const { return layerIndex; }
    void SetLayer(int layer);  ///< From 0 to 31; see `Layers`.

    Transform& transform() const { return place; }
    /// The object's rect transform, added now if it had none.
    RectTransform& rect();
    /// Absent for a part of a template.
    Ref<Scene> scene() const;
    Ref<SceneObject> parent() const;
    /// A child by name, or a descendant by "a/b" path, active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    bool activeSelf() const { return wantsActive; }
    /// Whether the object and all its ancestors are active, in a scene.
    bool IsActive() const { return isActive; }
    /// Grows each time the object becomes active: whoever keeps it can tell that it was inactive in between.
    std::uint64_t activations() const { return timesActivated; }
    /// Runs the hooks of the whole subtree inside the call. Deactivating ends its components' routines.
    void SetActive(bool active);

    /// If the object is active, `OnCreate` and `OnEnable` run inside the call.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp` gets the component before its first hook does.
    template <class T>
    T& AddComponent(std::type_identity_t<FunctionRef<void(T&)>> setUp) {
        static_assert(std::is_default_constructible_v<T>);
        return static_cast<T&>(AddComponent(TypeOf<T>(), [&](Component& made) { setUp(static_cast<T&>(made)); }));
    }
    Component& AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp);

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    /// Throws `AbsentObject` if there is none.
    template <class T>
    T& RequireComponent() const {
        return *GetComponent<T>();
    }
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }

    // These begin with the object itself, active or not. Children are searched depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Parents, inactive);
    }

    /// For loops that run no game code; `Notify` is for those that do.
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Calls `hook` for each component, enabled or not, under the guard. The hook may change or destroy anything.
    void Notify(FunctionRef<void(Component&)> hook);

    /// Calls the described method of that name on every component that has it, if the object is active.
    /// Returns whether any did. `Broadcast` also reaches the descendants, and `SendUpwards` the ancestors.
    bool Send(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Required);
    bool Broadcast(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Required);
    bool SendUpwards(std::string_view method, const Value& argument = {}, Receiver receiver = Receiver::Required);

    /// Differs from its last reading if any object has since been made, destroyed, moved in the tree, activated or
    /// deactivated, or any component added, removed, enabled or disabled.
    static std::uint64_t StructureVersion();

private:
    friend class SceneTree;
    friend class Transform;

    enum class Reach { Self, Children, Parents };
    /// Returns true to end the search.
    using Visitor = FunctionRef<bool(Object&)>;

    explicit SceneObject(std::string name);

    bool Search(Reach reach, Inactive inactive, Visitor visit) const;
    bool Deliver(Reach reach, std::string_view method, const Value& argument, Receiver receiver);

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        static_assert(!std::is_same_v<T, Transform>, "a transform is no component: use transform()");
        T* found = nullptr;
        Search(reach, inactive, [&](Object& component) { return (found = CastObject<T>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        static_assert(!std::is_same_v<T, Transform>, "a transform is no component: use Descendants()");
        std::vector<Ref<T>> found;
        Search(reach, inactive, [&](Object& component) {
            if (T* match = CastObject<T>(&component)) found.emplace_back(match);
            return false;
        });
        return found;
    }

    std::string label;
    std::string marker;
    mutable Transform place;
    std::vector<Component*> components;  // Owned.
    Scene* home = nullptr;               // Set on roots only.
    std::uint64_t serial;
    std::uint64_t timesActivated = 0;
    int layerIndex = 0;
    bool wantsActive = true;
    bool isActive = false;
    bool isDoomed = false;  ///< To be destroyed as this frame ends.
    bool isDying = false;   ///< Its destruction is under way.
};

/// The object and everything below it, depth first.
std::vector<Ref<SceneObject>> Descendants(SceneObject& top, Inactive inactive = Inactive::Include);

/// Destroys a scene object with its subtree, one component, or an asset: at the end of the frame, or of the first frame
/// after the delay (in scaled time). Until then it is still there. Anything absent is ignored.
void Destroy(Ref<Object> object, float delaySeconds = 0);
/// The same inside this call. Safe from the object's own methods: its memory lasts until the frame ends.
void DestroyNow(Ref<Object> object);

/// Where a clone goes. By default it becomes a root of the active scene, with the original's local pose.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// Copies a subtree, or a template's, with its described fields. References and bindings that point inside it are
/// pointed into the copy; the name gains "(Clone)". If the copy is active, its hooks run inside the call.
SceneObject& Clone(const SceneObject& original, const Placement& placement = {});
inline SceneObject& Clone(const SceneObject& original, Transform& parent) { return Clone(original, Placement{parent}); }

}  // namespace engine
