#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// A piece of behaviour on a scene object, which owns it. Subclass it, override the hooks that you need, and list
/// what scenes may set or call in a `Describe` (see `Type`).
///
/// A constructor must not touch the object, which is not attached yet: use `OnCreate`. Every hook runs under the guard.
class Component : public Object {
public:
    using DescribedRoot = Component;
    static void Describe(Type<Component>& type);

    SceneObject& object() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    RectTransform& rect() const { return owner->rect(); }  ///< Added now if the object had none.
    const std::string& name() const { return owner->name(); }
    std::string Path() const override;  ///< "Canvas/Menu/Play:Button".

    bool enabled() const { return wantsEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` to just before `OnDisable`.
    bool IsActiveAndEnabled() const { return isLive; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return owner->RequireComponent<T>();
    }

    /// The routine ends when the component is destroyed or its object deactivated; disabling leaves it running.
    /// On an inactive object it is not started.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name) { engine::StopRoutines(*this, name); }
    void StopAllRoutines() { engine::StopAllRoutines(*this); }

    // Notices from the engine's services, sent through `SceneObject::Notify`. Disabled components get them too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// The object or one of its ancestors has another parent. Sent only to active objects.
    virtual void OnParentChanged() {}
    /// The rectangle of the object's rect transform has changed. Sent only to active objects.
    virtual void OnRectChanged() {}
    /// A message by name that none of the component's described methods takes: a component that hands messages on to
    /// parts of its own (such as the tasks of a graph) returns whether one took it.
    virtual bool OnUnhandledMessage(std::string_view /*method*/, const Value& /*argument*/) { return false; }

protected:
    /// Once, when the object is first active, even if the component is disabled. All described fields are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when enabled, before the first update. Not for a component that is about to be destroyed.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Whatever is destroyed together with it is still present.
    virtual void OnDestroy() {}

private:
    friend class HookLists;
    friend class SceneTree;

    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kGui, kHookCount };

    // These are private so that no override calls them: each notes that the class has no use for its hook.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnGui();

    SceneObject* owner = nullptr;
    std::array<int, kHookCount> listed{-1, -1, -1, -1};  ///< Its index in each hook's list.
    bool wantsEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool isDoomed = false;
    bool isDying = false;
};

/// Clones the component's object, and gives the component's copy.
Component& CloneComponent(const Component& original, const Placement& placement);

template <std::derived_from<Component> T>
T& Clone(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(CloneComponent(original, placement));
}

template <std::derived_from<Component> T>
T& Clone(const T& original, Transform& parent) {
    return Clone(original, Placement{parent});
}

}  // namespace engine
