/*
 * Clones an object and all below it in two passes. `CopyShape` makes the objects and components
 * and pairs each with its original; `CopyFields` then fills the fields, when every copy that a
 * reference may need exists. The new tree is linked, placed and activated only after that, so its
 * hooks find their fields set.
 */
#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Nesting.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneTree.h"

namespace engine {

/// Each object, transform and component of the original, with its copy.
struct SceneTree::Copies {
    using Pair = std::pair<const Object*, Object*>;
    static constexpr std::size_t kUsualCount = 16;

    Copies() { pairs.reserve(kUsualCount); }

    Object& CopyOf(Object& original) {
        // Sorted by address for the binary search, in a list apart because `pairs` must keep the
        // tree's order. It is built once, so the first call must wait until `CopyShape` has
        // recorded all pairs.
        if (sorted.empty()) std::ranges::sort(sorted = pairs);
        const auto found = std::ranges::lower_bound(sorted, &original, {}, &Pair::first);
        // An object outside the cloned tree has no pair, so a reference to it stays as it is.
        return found != sorted.end() && found->first == &original ? *found->second : original;
    }

    void CopyFields() {
        const auto remap = [this](Object& original) -> Object& { return CopyOf(original); };
        for (const auto& [original, copy] : pairs) {
            const TypeInfo& type = *copy->typeInfo();
            Guard(copy, [&] { type.Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), remap); });
        }
    }

    std::vector<Pair> pairs;   ///< In the order of the tree, so parents are filled before their children.
    std::vector<Pair> sorted;  ///< Made when the first reference is met.
};

SceneObject& SceneTree::CopyShape(const SceneObject& original, Copies& copies) {
    SceneObject& copy = MakeObject(original.label);
    copy.marker = original.marker;
    copy.layerIndex = original.layerIndex;
    copy.wantsActive = original.wantsActive;
    copy.place.offset = original.place.offset;
    copy.place.turn = original.place.turn;
    copy.place.scale = original.place.scale;
    copies.pairs.emplace_back(&original, &copy);
    // The transform gets its own pair, so references to it are redirected as well.
    copies.pairs.emplace_back(&original.place, &copy.place);

    for (const Component* component : original.components) {
        // A component that fails to attach leaves no pair; `Clone` throws if it was the one
        // wanted.
        Guard(component, [&] { copies.pairs.emplace_back(component, &Attach(copy, *component->typeInfo())); });
    }
    for (const Transform* child : original.place.below) Link(CopyShape(child->owner, copies), copy.place);
    return copy;
}

Object& SceneTree::Clone(const SceneObject& original, const Placement& placement, const Object& wanted) {
    if (!wanted.IsPresent()) throw AbsentObject("the object to clone is gone");
    const Nesting nesting;
    Copies copies;
    SceneObject& copy = CopyShape(original, copies);
    copies.CopyFields();

    copy.label += "(Clone)";
    placement.parent ? Link(copy, *placement.parent) : Link(copy, Scenes::Active());
    // Placed after linking, since these are set as world values and depend on the parent. Without
    // them the copy keeps the original's local offset and turn under its new parent.
    if (placement.position) copy.place.SetPosition(*placement.position);
    if (placement.rotation) copy.place.SetRotation(*placement.rotation);
    UpdateActivity(copy);

    const auto found = std::ranges::find(copies.pairs, &wanted, &Copies::Pair::first);
    if (found == copies.pairs.end()) throw AbsentObject("the component could not be cloned");
    return *found->second;
}

SceneObject& Clone(const SceneObject& original, const Placement& placement) {
    return static_cast<SceneObject&>(SceneTree::Clone(original, placement, original));
}

Component& CloneComponent(const Component& original, const Placement& placement) {
    return static_cast<Component&>(SceneTree::Clone(original.object(), placement, original));
}

}  // namespace engine
