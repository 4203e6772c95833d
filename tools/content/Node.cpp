/*
 * Holds scene objects as trees of nodes and writes them as JSON. Most setters store a property or
 * merge fields into a component, which `ComponentOf` finds or adds. The position is kept apart,
 * since only `ToJson` can tell whether it belongs to a rect transform. A scene is a hidden top
 * node whose children are the root objects.
 */
#include "tools/content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::string_view kRectTransform = "RectTransform";

// The predicate keeps a view of the type, so it must not outlive the caller's string.
auto IsOfType(std::string_view type) {
    return [type](const Json& component) { return component.At("type").AsString() == type; };
}

}  // namespace

Json AsWritten(Json fields) {
    if (!fields.Has("type")) return fields;
    // The value is copied first, as `Set` changes the object that it is read from.
    fields.Set(".type", Json(fields.At("type")));
    fields.Remove("type");
    return fields;
}

Json Call(std::string_view target, std::string_view method) { return {{"target", target}, {"method", method}}; }

Json Call(std::string_view target, std::string_view method, Json constant) {
    return {{"target", target}, {"method", method}, {"argument", std::move(constant)}};
}

Json RefTo(std::string_view reference) { return {{"ref", reference}}; }

Node::Node(std::string name) : objectName(std::move(name)) {}

Node& Node::Named(std::string name) {
    objectName = std::move(name);
    return *this;
}

Node& Node::Id(std::string_view id) {
    properties.Set("id", id);
    return *this;
}

Node& Node::Tag(std::string_view tag) {
    properties.Set("tag", tag);
    return *this;
}

Node& Node::Layer(Json layer) {
    properties.Set("layer", std::move(layer));
    return *this;
}

Node& Node::Inactive() {
    properties.Set("active", false);
    return *this;
}

Node& Node::At(float x, float y, float z) {
    position = {x, y, z};
    return *this;
}

Node& Node::Rotated(float x, float y, float z) {
    properties.Set("rotation", Vec3{x, y, z});
    return *this;
}

Node& Node::Scaled(float x, float y, float z) {
    properties.Set("scale", Vec3{x, y, z});
    return *this;
}

Node& Node::Size(float width, float height) { return Set(kRectTransform, {{"sizeDelta", Vec2{width, height}}}); }

Node& Node::Anchor(float x, float y) {
    return Set(kRectTransform, {{"anchorMin", Vec2{x, y}}, {"anchorMax", Vec2{x, y}}});
}

Node& Node::Pivot(float x, float y) { return Set(kRectTransform, {{"pivot", Vec2{x, y}}}); }

Node& Node::Stretch(float margin) {
    // With the anchors in the parent's corners, the size is a difference from the parent's: a
    // margin of 10 gives -20, which is 10 on each side with a centred pivot.
    return Set(kRectTransform, {{"anchorMin", Vec2::Zero}, {"anchorMax", Vec2::One}}).Size(-2 * margin, -2 * margin);
}

Node& Node::With(std::string_view type, const Json& fields) {
    // `AsWritten` renames a field called "type" before the merge; otherwise it would replace the
    // component's own type.
    components.push_back(Json{{"type", type}}.Merge(AsWritten(fields)));
    return *this;
}

Node& Node::Set(std::string_view type, const Json& fields) {
    ComponentOf(type).Merge(AsWritten(fields));
    return *this;
}

Node& Node::On(std::string_view type, std::string_view event, Json call) {
    Json& component = ComponentOf(type);
    if (!component.Has(event)) component.Set(event, Json::Array());
    component.Find(event)->Add(std::move(call));
    return *this;
}

bool Node::Has(std::string_view type) const { return std::ranges::any_of(components, IsOfType(type)); }

// The reference is good only until the next component is added, which may move the vector's
// elements.
Json& Node::ComponentOf(std::string_view type) {
    if (!Has(type)) With(type);
    return *std::ranges::find_if(components, IsOfType(type));
}

// The children are in a `std::list`, which never moves its elements; a vector would break
// references returned earlier.
Node& Node::Add(Node child) { return children.emplace_back(std::move(child)); }

Node& Node::Holding(std::vector<Node> more) {
    for (Node& child : more) Add(std::move(child));
    return *this;
}

// Looks up one name per call and passes on the rest after the slash. Among children of the same
// name the first is taken. The error names the node where the search stopped.
Node& Node::Child(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::objectName);
    if (child == children.end()) throw std::out_of_range(fmt::format("{} has no child {}", objectName, path));
    return slash == path.npos ? *child : child->Child(path.substr(slash + 1));
}

Json Node::ToJson() const {
    // The rect transform goes first, so that no other component adds one of its own.
    std::vector<Json> ordered = components;
    // Works on a copy and keeps the order of the other components.
    std::ranges::stable_partition(ordered, IsOfType(kRectTransform));
    Vec3 local = position;
    // After the partition the rect transform is in front. At (5, -3, 2), it gets (5, -3) as its
    // anchored position, and (0, 0, 2) stays as the local position.
    if (Has(kRectTransform) && local.xy() != Vec2::Zero) {
        ordered.front().Set("anchoredPosition", local.xy());
        local = {0, 0, local.z};
    }

    Json json = Json{{"name", objectName}}.Merge(properties);
    if (local != Vec3::Zero) json.Set("position", local);
    if (!ordered.empty()) json.Set("components", ordered);
    if (!children.empty()) {
        Json& list = json.Set("children", Json::Array());
        for (const Node& child : children) list.Add(child.ToJson());
    }
    return json;
}

Scene& Scene::NameLayer(int layer, std::string_view name) {
    layers.Set(name, layer);
    return *this;
}

Json Scene::ToJson() const {
    // Only the children of `top` are written here, not its name.
    Json json{{"objects", top.ToJson()["children"].items()}};
    if (!layers.IsNull()) json.Set("layers", layers);
    return json;
}

}  // namespace content
