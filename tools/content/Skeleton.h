#pragma once

#include "tools/content/Clip.h"

namespace content {

/// A skeletal figure in the making. Its bones are nodes, which clips reach as "Bones/NAME".
///
///     Node meter = Skeleton("energy")
///         .Bone(Skeleton::ImageSlot("bar", "fill", {200, 40}))
///         .Skin("default", {{"fill", "greenBar"}})
///         .Animation("fill", Clip().On("Bones/bar").Keys("localScale.x", {{0, 0}, {1, 1}}))
///         .ToNode(bundle);
class Skeleton {
public:
    /// A bone that shows an attachment: under a canvas, or in the world.
    static Node ImageSlot(std::string name, std::string_view attachment, engine::Vec2 size);
    static Node SpriteSlot(std::string name, std::string_view attachment, int sortingOrder = 0);

    /// The name is the object's, and the folder of its clips.
    explicit Skeleton(std::string name) : name(std::move(name)) {}

    /// Adds a bone, with whatever bones it holds, to the root.
    Skeleton& Bone(Node bone);
    /// `sprites` gives a sprite's name for each attachment.
    Skeleton& Skin(std::string_view skin, Json sprites);
    Skeleton& Animation(std::string animation, Clip clip);

    /// Adds the clips, and gives a node with a "Skeleton" and any other `fields`.
    Node ToNode(Bundle& bundle, const Json& fields = {}) const;

private:
    std::string name;
    Node root{"Bones"};
    Json skins = Json::Object();
    std::vector<std::pair<std::string, Clip>> animations;
};

}  // namespace content
