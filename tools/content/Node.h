#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace content {

using engine::Json;

/// One entry of an event's list: calls `method` on `target`, or sets the field of that name. A target is an object's
/// name or path, with ":Type" to pick a component. Without a constant, the event's own argument is passed on.
Json Call(std::string_view target, std::string_view method);
Json Call(std::string_view target, std::string_view method, Json constant);
/// A constant for `Call` that is an object, a component or an "@asset".
Json RefTo(std::string_view reference);
/// The fields of a component or data asset as a file writes them: "type" names the component or the asset's class,
/// so a field of that name becomes ".type".
Json AsWritten(Json fields);

/// A scene object in the making, with its components and children. It is a value: adding it somewhere copies it.
///
///     Node& basket = scene.Add("Basket").At(0, -3).With("Orchard.Basket", {{"speed", 4}, {"hud", "Hud"}});
///     basket.On("Orchard.Basket", "onFull", Call("Game", "Win"));
///     basket.Add(Node("Handle").At(0, 1).Inactive());
class Node {
public:
    explicit Node(std::string name);

    const std::string& name() const { return objectName; }

    Node& Named(std::string name);
    /// Lets a reference say "#id", where names are not unique.
    Node& Id(std::string_view id);
    Node& Tag(std::string_view tag);
    /// A layer's number or name.
    Node& Layer(Json layer);
    Node& Inactive();

    /// The local position; for a node with a rect transform, the offset from its anchor.
    Node& At(float x, float y, float z = 0);
    Node& At(engine::Vec2 position) { return At(position.x, position.y); }
    Node& At(engine::Vec3 position) { return At(position.x, position.y, position.z); }
    Node& Rotated(float degrees) { return Rotated(0, 0, degrees); }
    Node& Rotated(float x, float y, float z);
    Node& Scaled(float scale) { return Scaled(scale, scale, scale); }
    Node& Scaled(float x, float y, float z = 1);

    // Each of these gives the node a rect transform. Fractions run from (0, 0), bottom left, to (1, 1).
    Node& Size(float width, float height);
    Node& Anchor(float x, float y);
    Node& Pivot(float x, float y);
    /// Fills the parent, but for a margin on every side.
    Node& Stretch(float margin = 0);

    /// Adds a component.
    Node& With(std::string_view type, const Json& fields = {});
    /// Sets fields of the first component of that type, which is added if there is none.
    Node& Set(std::string_view type, const Json& fields);
    /// Appends a `Call` to an event of the first component of that type, which is added if there is none.
    Node& On(std::string_view type, std::string_view event, Json call);
    bool Has(std::string_view type) const;

    /// Adds a child and returns it. The reference stays good as more are added.
    Node& Add(Node child);
    Node& Add(std::string name) { return Add(Node(std::move(name))); }
    /// Adds children and returns this node.
    Node& Holding(std::vector<Node> more);
    /// A descendant by its "a/b" path. Throws if there is none.
    Node& Child(std::string_view path);

    Json ToJson() const;

private:
    Json& ComponentOf(std::string_view type);

    std::string objectName;
    engine::Vec3 position;
    Json properties;
    std::vector<Json> components;
    std::list<Node> children;
};

/// A scene in the making.
class Scene {
public:
    explicit Scene(std::string name = "Main") : top(std::move(name)) {}

    const std::string& name() const { return top.name(); }

    /// Adds a root object and returns it. The reference stays good as more are added.
    Node& Add(Node root) { return top.Add(std::move(root)); }
    Node& Add(std::string name) { return top.Add(std::move(name)); }
    /// An object by its "a/b" path. Throws if there is none.
    Node& Child(std::string_view path) { return top.Child(path); }

    /// Gives a layer a name, for the game's code and for `Node::Layer`.
    Scene& NameLayer(int layer, std::string_view name);

    Json ToJson() const;

private:
    Node top;
    Json layers;
};

}  // namespace content
