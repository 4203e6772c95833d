#include "platform/scene/SceneObject.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Nesting.h"
#include "platform/core/Strings.h"
#include "platform/scene/Layers.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneTree.h"

namespace engine {
namespace {

/// How much of a path a message quotes: a few levels of long names.
constexpr std::size_t kMostPathBytes = 300;

/// Orders objects by age; it only ever grows, over the whole run.
std::uint64_t nextSerial = 0;

void AppendDescendants(SceneObject& object, Inactive inactive, std::vector<Ref<SceneObject>>& list) {
    list.emplace_back(object);
    for (int i = 0; i < object.transform().ChildCount(); ++i) {
        SceneObject& child = object.transform().Child(i).object();
        if (inactive == Inactive::Include || child.activeSelf()) AppendDescendants(child, inactive, list);
    }
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.DerivedProperty("name", &SceneObject::name, &SceneObject::SetName)
        .DerivedProperty("tag", &SceneObject::tag, &SceneObject::SetTag)
        .DerivedProperty("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .DerivedProperty("active", &SceneObject::activeSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("Send", [](SceneObject& self, const std::string& method) { self.Send(method); })
        .Method("Broadcast", [](SceneObject& self, const std::string& method) { self.Broadcast(method); });
}

SceneObject::SceneObject(std::string name) : label(std::move(name)), place(*this), serial(nextSerial++) {
    Lifetime::SetType(*this, TypeOf<SceneObject>());
    Lifetime::SetType(place, TypeOf<Transform>());
}

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& root = SceneTree::MakeObject(std::move(name));
    SceneTree::Link(root, Scenes::Active());
    SceneTree::UpdateActivity(root);
    return root;
}

SceneObject& SceneObject::AddChild(std::string name) {
    if (!IsPresent()) throw AbsentObject("the parent of \"" + Strings::Excerpt(name) + "\" is gone");
    SceneObject& child = SceneTree::MakeObject(std::move(name));
    child.layerIndex = layerIndex;
    SceneTree::Link(child, place);
    SceneTree::UpdateActivity(child);
    return child;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    return SceneTree::FindOldest([path](const SceneObject& object) { return SceneTree::EndsWithPath(object, path); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return SceneTree::FindOldest([tag](const SceneObject& object) { return object.marker == tag; });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) AppendDescendants(*root, Inactive::Skip, found);
    std::erase_if(found, [tag](const Ref<SceneObject>& object) { return !object->isActive || object->marker != tag; });
    return found;
}

std::string SceneObject::Path() const {
    // A path names an object in messages, and content may name objects at any length and nest them at any depth:
    // each name is quoted by its beginning, and a long path by its end, which holds the object's own name.
    std::string path = Strings::Excerpt(label);
    for (const Transform* above = place.above; above; above = above->above) {
        std::string name = Strings::Excerpt(above->owner.label);
        if (path.size() + name.size() + 1 > kMostPathBytes) return "…/" + path;
        path = std::move(name) + "/" + path;
    }
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (Layers::Bit(layer) == 0) return Log::Error("{}: there is no layer {}", Path(), layer);
    layerIndex = layer;
}

RectTransform& SceneObject::rect() { return place.rect ? *place.rect : AddComponent<RectTransform>(); }

Ref<Scene> SceneObject::scene() const { return place.root().owner.home; }

Ref<SceneObject> SceneObject::parent() const { return place.above ? &place.above->owner : nullptr; }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const Ref<Transform> child = place.Find(path);
    return child ? &child->owner : nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(wantsActive, active) != active) SceneTree::UpdateActivity(*this);
}

Component& SceneObject::AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp) {
    Component& component = SceneTree::Attach(*this, type);
    setUp(component);
    SceneTree::Settle(component);
    return component;
}

void SceneObject::Notify(FunctionRef<void(Component&)> hook) {
    for (Component* component : std::vector(components)) {
        if (component->IsPresent()) Guard(component, [&] { hook(*component); });
    }
}

bool SceneObject::Send(std::string_view method, const Value& argument, Receiver receiver) {
    return Deliver(Reach::Self, method, argument, receiver);
}

bool SceneObject::Broadcast(std::string_view method, const Value& argument, Receiver receiver) {
    return Deliver(Reach::Children, method, argument, receiver);
}

bool SceneObject::SendUpwards(std::string_view method, const Value& argument, Receiver receiver) {
    return Deliver(Reach::Parents, method, argument, receiver);
}

bool SceneObject::Deliver(Reach reach, std::string_view method, const Value& argument, Receiver receiver) {
    // A receiver may send a message on, and content names the methods: a circle of them must end.
    const Nesting nesting;
    bool isReceived = false;
    for (const Ref<Component>& component : All<Component>(reach, Inactive::Skip)) {
        if (!component || !component->object().isActive) continue;
        const bool threw = !Guard(component.Get(), [&] {
            isReceived |= CallMethod(*component, method, argument) || component->OnUnhandledMessage(method, argument);
        });
        isReceived |= threw;
    }
    if (!isReceived && isActive && receiver == Receiver::Required) {
        Log::Error("{}: the message \"{}\" has no receiver", Path(), Strings::Excerpt(method));
    }
    return isReceived;
}

bool SceneObject::Search(Reach reach, Inactive inactive, Visitor visit) const {
    for (Component* component : components) {
        if (visit(*component)) return true;
    }
    if (reach == Reach::Children) {
        for (const Transform* child : place.below) {
            const bool counts = inactive == Inactive::Include || child->owner.wantsActive;
            if (counts && child->owner.Search(reach, inactive, visit)) return true;
        }
    } else if (reach == Reach::Parents) {
        for (const Transform* ancestor = place.above; ancestor; ancestor = ancestor->above) {
            const bool counts = inactive == Inactive::Include || ancestor->owner.wantsActive;
            if (counts && ancestor->owner.Search(Reach::Self, inactive, visit)) return true;
        }
    }
    return false;
}

std::uint64_t SceneObject::StructureVersion() { return SceneTree::ChangeCount(); }

std::vector<Ref<SceneObject>> Descendants(SceneObject& top, Inactive inactive) {
    std::vector<Ref<SceneObject>> list;
    AppendDescendants(top, inactive, list);
    return list;
}

}  // namespace engine
