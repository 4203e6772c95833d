/*
 * Searches and relayers a tree of scene objects with one shared breadth-first walk. The walk hands
 * each transform to a callback, whose answer decides whether it ends there: the name search ends
 * it at the first match, while the layer change lets it reach the whole tree.
 */
#include "frameworks/vyk/extensions/TransformExtensions.h"

#include <deque>

#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace VYK::Extensions {
namespace {

// The comparison is case-sensitive. An empty `wanted` matches every name, except under Equals,
// where only an empty name does.
bool Matches(std::string_view name, std::string_view wanted, CompareType compare) {
    switch (compare) {
        case CompareType::Equals: return name == wanted;
        case CompareType::Contains: return name.find(wanted) != name.npos;
        case CompareType::StartsWith: return name.starts_with(wanted);
        case CompareType::EndsWith: return name.ends_with(wanted);
    }
    return false;
}

/// Visits the root and all below it, breadth first, until `visit` says stop.
template <class Visit>
engine::Ref<engine::Transform> BreadthFirst(engine::Transform& root, Visit visit) {
    std::deque<engine::Ref<engine::Transform>> waiting{root};
    while (!waiting.empty()) {
        // A copy, since pop_front destroys the element that front refers to.
        const engine::Ref<engine::Transform> next = waiting.front();
        waiting.pop_front();
        if (!next) continue;
        // Children are queued only after their parent was refused, so a shallower match wins over
        // a deeper one.
        if (visit(*next)) return next;
        for (const engine::Ref<engine::Transform>& child : next->Children()) waiting.push_back(child);
    }
    return nullptr;
}

}  // namespace

engine::Ref<engine::Transform> FindDeepChild(engine::Transform& parent, std::string_view name, CompareType compare) {
    return BreadthFirst(parent, [&](engine::Transform& each) { return Matches(each.object().name(), name, compare); });
}

void SetLayerRecursive(engine::Transform& root, std::string_view layer) {
    const int index = engine::Layers::Named(layer);
    // The int overload does the walk; this one does not call itself.
    if (index >= 0) SetLayerRecursive(root, index);
}

void SetLayerRecursive(engine::Transform& root, int layer) {
    BreadthFirst(root, [&](engine::Transform& each) {
        each.object().SetLayer(layer);
        return false;
    });
}

}  // namespace VYK::Extensions
