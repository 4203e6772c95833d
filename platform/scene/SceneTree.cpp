/*
 * Changes the links between scene objects and runs the hooks that fall due. `Move` relinks first,
 * and then `UpdateActivity` works out the activity flags of the whole subtree before it hands the
 * changed components to `Settle` in run order. A hook therefore finds flags that already match the
 * new tree. `Settle` compares what a component should be now with what it was last told, so
 * calling it again when nothing has changed does nothing.
 */
#include "platform/scene/SceneTree.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/scene/HookLists.h"
#include "platform/scene/RectTransform.h"

namespace engine {

SceneObject& SceneTree::MakeObject(std::string name) { return *new SceneObject(std::move(name)); }

Component& SceneTree::Attach(SceneObject& object, const TypeInfo& type) {
    const bool isRect = &type == &TypeOf<RectTransform>();
    if (isRect && object.place.rect) return *object.place.rect;

    // The pointer frees the new object if the check throws; ownership is released after the class
    // has proved to be a component.
    std::unique_ptr<Object> made(type.Create());
    if (!dynamic_cast<Component*>(made.get())) throw FormatError(type.name() + " is no component that can be added");
    auto& component = static_cast<Component&>(*made.release());
    component.owner = &object;
    NoteChange();
    // The caller still gets a valid reference, but the component never enters the object's list.
    if (!object.IsPresent()) {
        Bury(component);
        return component;
    }
    object.components.push_back(&component);
    if (isRect) {
        object.place.rect = static_cast<RectTransform&>(component);
        object.place.rect->LayOut();
    }
    return component;
}

std::vector<Transform*>* SceneTree::Siblings(const Transform& transform) {
    if (transform.above) return &transform.above->below;
    return transform.owner.home ? &transform.owner.home->roots : nullptr;
}

// `home` stays null for a child: just a root holds its scene, which is how `Siblings` tells the
// two lists apart.
void SceneTree::Link(SceneObject& object, Transform& parent) {
    object.place.above = &parent;
    parent.below.push_back(&object.place);
    object.place.MarkMoved();
    if (object.place.rect) object.place.rect->LayOut();
    NoteChange();
}

void SceneTree::Link(SceneObject& object, Scene& scene) {
    object.home = &scene;
    scene.roots.push_back(&object.place);
    object.place.MarkMoved();
    if (object.place.rect) object.place.rect->LayOut();
    NoteChange();
}

void SceneTree::Unlink(SceneObject& object) {
    // The list is found through `above` and `home`, so it must be looked up before both are
    // cleared.
    if (std::vector<Transform*>* siblings = Siblings(object.place)) {
        // Subtrees are taken apart from the back.
        siblings->erase(siblings->back() == &object.place ? siblings->end() - 1
                                                          : std::ranges::find(*siblings, &object.place));
    }
    object.place.above = nullptr;
    object.home = nullptr;
    NoteChange();
}

void SceneTree::Move(SceneObject& object, Transform* parent, Scene& scene, Keep keep) {
    if (object.isDying) return;
    Transform& place = object.place;
    // The world pose and the old parents' doom are read through `above`, so this must come before
    // `Unlink`.
    const Vec3 position = place.position();
    const Quat rotation = place.rotation();
    const Vec3 worldScale = place.worldScale();
    bool wasDoomed = false;
    for (const Transform* above = place.above; above; above = above->above) wasDoomed |= above->owner.isDoomed;

    Unlink(object);
    parent ? Link(object, *parent) : Link(object, scene);
    if (keep == Keep::World) {
        place.SetPosition(position);
        place.SetRotation(rotation);
        // With a local scale of one, `worldScale()` gives what the new parents contribute. A world
        // scale of 6 under a parent of scale 2 becomes a local 3. An axis that the parents flatten
        // to 0 is not divided, and takes the world scale as it is.
        place.SetLocalScale(Vec3::One);
        const Vec3 inherited = place.worldScale();
        Vec3 scale = worldScale;
        for (int axis = 0; axis < 3; ++axis) {
            if (inherited[axis] != 0) scale[axis] /= inherited[axis];
        }
        place.SetLocalScale(scale);
    }

    UpdateActivity(object);
    if (!object.isActive) return;
    // Picks out components that have been created but not started. One that is live goes back on
    // the hook lists; one that `Settle` refused to enable because it was doomed is settled again.
    const auto releaseIfHeldBack = [](Component& component) {
        if (!component.isCreated || component.isStarted) return;
        component.isLive ? Use<HookLists>().Add(component) : Settle(component);
    };
    // Hooks run inside this loop and may destroy objects further on, so each reference is tested
    // again before it is used.
    for (const Ref<SceneObject>& moved : Descendants(object, Inactive::Skip)) {
        // Nothing starts under a parent that is about to be destroyed; what has left it is still owed its hooks.
        if (moved && wasDoomed) moved->Notify(releaseIfHeldBack);
        if (moved) moved->Notify([](Component& component) { component.OnParentChanged(); });
    }
}

void SceneTree::UpdateActivity(SceneObject& top) { UpdateActivity(std::array{&top}); }

void SceneTree::UpdateActivity(std::span<SceneObject* const> tops) {
    std::vector<Component*> changed;
    // All subtrees are collected before the first hook runs, so the run order holds across them
    // and not just within each one.
    for (SceneObject* top : tops) CollectChanged(*top, changed);
    HookLists::SortByRunOrder(changed);
    for (Component* component : changed) Settle(*component);
}

void SceneTree::CollectChanged(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.place.above;
    // A root needs a scene to be active. The top of a template has neither parent nor scene, so
    // its whole tree stays inactive.
    const bool isActive = object.wantsActive && !object.isDying && (parent ? parent->owner.isActive : !!object.home);
    // An unchanged object ends the descent, as its flag is all that its children take from above.
    // An object whose own links or wishes changed must therefore be passed as a top itself.
    if (std::exchange(object.isActive, isActive) == isActive) return;
    if (isActive) ++object.timesActivated;
    NoteChange();
    for (Component* component : object.components) {
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component);
    }
    for (Transform* child : object.place.below) CollectChanged(child->owner, changed);
}

void SceneTree::Settle(Component& component) {
    // Asked again after `OnCreate`, because that hook may deactivate or destroy the object.
    const auto canRun = [&] { return component.owner->isActive && !component.isDying; };
    // The flag is set before the hook runs, so a nested `Settle` from inside `OnCreate` cannot
    // create the component twice. `isLive` below is set ahead of its hook for the same reason.
    if (canRun() && !std::exchange(component.isCreated, true)) Guard(&component, [&] { component.OnCreate(); });

    const bool isLive = canRun() && component.wantsEnabled;
    if (isLive == component.isLive) return;
    // A duplicate that destroyed itself in OnCreate must not go on to subscribe to anything.
    if (isLive && !component.isStarted && IsDoomed(component)) return;
    component.isLive = isLive;
    NoteChange();
    isLive ? Use<HookLists>().Add(component) : Use<HookLists>().Remove(component);
    Guard(&component, [&] { isLive ? component.OnEnable() : component.OnDisable(); });
}

Ref<SceneObject> SceneTree::FindOldest(FunctionRef<bool(const SceneObject&)> matches) {
    SceneObject* oldest = nullptr;
    const auto visit = [&](const auto& visit, SceneObject& object) -> void {
        if (!object.isActive) return;
        // The lowest serial counts as the oldest. Comparing it first spares the call to `matches`
        // for objects that could not win.
        if ((!oldest || object.serial < oldest->serial) && matches(object)) oldest = &object;
        for (Transform* child : object.place.below) visit(visit, child->owner);
    };
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) visit(visit, *root);
    return oldest;
}

// Strips one name and one slash per level, from the end. For "c" under "b" under the root "a",
// "b/c" matches, since "b" uses up the rest. "/b/c" fails: the path is empty after the slash, but
// "b" still has a parent. "xc" fails too, as no slash precedes "c".
bool SceneTree::EndsWithPath(const SceneObject& object, std::string_view path) {
    if (!path.ends_with(object.label)) return false;
    path.remove_suffix(object.label.size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    const Transform* parent = object.place.above;
    return path.empty() ? !parent : parent && EndsWithPath(parent->owner, path);
}

}  // namespace engine
