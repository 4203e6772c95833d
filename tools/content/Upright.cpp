#include "tools/content/Upright.h"

namespace content {

Node GrownUpright(Node node, engine::Vec2 anchor, engine::Vec2 sideways, engine::Vec2 upright, float growth,
                  std::optional<engine::Vec2> uprightAnchor) {
    Node holder = Node(node.name() + "Holder")
                      .Size(0, 0)
                      .Anchor(anchor.x, anchor.y)
                      .At(sideways)
                      .With("UprightLayout",
                            {{"anchor", uprightAnchor.value_or(anchor)}, {"position", upright}, {"scale", growth}});
    holder.Add(std::move(node));
    return holder;
}

}  // namespace content
