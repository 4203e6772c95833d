/*
 * Gathers a figure's bones, skins and clips through chained calls and turns them into one node.
 * Nothing reaches the bundle until `ToNode`, which adds each clip, maps its animation to what
 * `AddTo` gives back, and names the root that the node also holds.
 */
#include "tools/content/Skeleton.h"

namespace content {

Node Skeleton::ImageSlot(std::string name, std::string_view attachment, engine::Vec2 size) {
    return Node(std::move(name)).Size(size.x, size.y).With("Image").With("SkeletonSlot", {{"attachment", attachment}});
}

Node Skeleton::SpriteSlot(std::string name, std::string_view attachment, int sortingOrder) {
    return Node(std::move(name))
        .With("SpriteRenderer", {{"sortingOrder", sortingOrder}})
        .With("SkeletonSlot", {{"attachment", attachment}});
}

Skeleton& Skeleton::Bone(Node bone) {
    root.Add(std::move(bone));
    return *this;
}

Skeleton& Skeleton::Skin(std::string_view skin, Json sprites) {
    skins.Set(skin, std::move(sprites));
    return *this;
}

Skeleton& Skeleton::Animation(std::string animation, Clip clip) {
    animations.emplace_back(std::move(animation), std::move(clip));
    return *this;
}

Node Skeleton::ToNode(Bundle& bundle, const Json& fields) const {
    Json clips = Json::Object();
    // The figure's name keeps its clips apart from another's: "fill" of "energy" is added as
    // "energy/fill".
    for (const auto& [animation, clip] : animations) clips.Set(animation, clip.AddTo(bundle, name + "/" + animation));
    const Json own = {{"root", root.name()}, {"skins", skins}, {"animations", clips}};
    return Node(name).With("Skeleton", Json(own).Merge(fields)).Holding({root});
}

}  // namespace content
