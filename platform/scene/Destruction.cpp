// How scene objects and components end: they are disabled, told, made absent, and at last retired.
#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

struct DestructionQueue final : Service {
    struct Entry {
        Ref<Object> object;
        double due;
    };

    std::vector<Entry> entries;
};

}  // namespace

void Destroy(Ref<Object> object, float delaySeconds) {
    if (!object) return;
    const bool isDelayed = delaySeconds > 0;
    if (!isDelayed) SceneTree::Doom(*object);
    Use<DestructionQueue>().entries.push_back({object, isDelayed ? Time::PreciseNow() + delaySeconds : 0});
}

void DestroyNow(Ref<Object> object) {
    Object* target = object.Get();
    if (!target) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(target)) return SceneTree::Destroy(*sceneObject);
    if (auto* component = dynamic_cast<Component*>(target)) return SceneTree::Destroy(*component);
    if (auto* asset = dynamic_cast<Asset*>(target)) return asset->Unload();
    Log::Error("{}: only scene objects, components and assets can be destroyed", target->Path());
}

void SceneTree::DestroyDue() {
    std::vector<DestructionQueue::Entry>& entries = Use<DestructionQueue>().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Time::HasReached(Time::PreciseNow(), entries[i].due)) DestroyNow(std::exchange(entries[i].object, nullptr));
    }
    std::erase_if(entries, [](const DestructionQueue::Entry& entry) { return !entry.object; });
}

void SceneTree::Doom(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        sceneObject->isDoomed = true;
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        component->isDoomed = true;
    }
}

bool SceneTree::IsDoomed(const Component& component) {
    for (const Transform* place = &component.owner->place; place; place = place->above) {
        if (place->owner.isDoomed) return true;
    }
    return component.isDoomed;
}

void SceneTree::Destroy(SceneObject& object) {
    if (object.isDying) return;
    MarkDying(object);
    ForEachDying(object, Settle);
    ForEachDying(object, EndLife);
    Bury(object);
}

void SceneTree::Destroy(Component& component) {
    if (component.isDying || component.owner->isDying) return;
    EndLife(component);
    if (!component.IsPresent()) return;  // Its last hook destroyed the whole object.
    std::erase(component.owner->components, &component);
    Bury(component);
}

void SceneTree::MarkDying(SceneObject& object) {
    object.isDying = true;
    object.isActive = false;
    for (Transform* child : object.place.below) MarkDying(child->owner);
}

// The hooks may add to both lists, so they are walked by index.
void SceneTree::ForEachDying(SceneObject& object, void (*step)(Component&)) {
    if (!object.isDying) return;
    for (std::size_t i = 0; i < object.components.size(); ++i) step(*object.components[i]);
    for (std::size_t i = 0; i < object.place.below.size(); ++i) ForEachDying(object.place.below[i]->owner, step);
}

void SceneTree::EndLife(Component& component) {
    component.isDying = true;
    Settle(component);
    if (std::exchange(component.isCreated, false)) Guard(&component, [&] { component.OnDestroy(); });
}

void SceneTree::Bury(SceneObject& object) {
    // A hook may have given the object new children, or have destroyed an ancestor before every hook here had run.
    for (std::size_t i = 0; i < object.components.size(); ++i) EndLife(*object.components[i]);
    while (!object.place.below.empty()) {
        SceneObject& child = object.place.below.back()->owner;
        child.isDying ? Bury(child) : Destroy(child);
    }
    if (!object.IsPresent()) return;

    for (Component* component : object.components) Bury(*component);
    object.components.clear();
    Unlink(object);
    Lifetime::MakeAbsent(object.place);
    Lifetime::MakeAbsent(object);
    Lifetime::Retire(&object);
}

void SceneTree::Bury(Component& component) {
    component.isDying = true;
    Lifetime::MakeAbsent(component);
    Lifetime::Retire(&component);
    NoteChange();
}

}  // namespace engine
