/*
 * Writes the data that 2D rigs need: a library asset that lists sprites by category and label, and
 * components on nodes that refer to that library or to other nodes by name.
 */
#include "tools/content/Rig2D.h"

namespace content {

void AddSpriteLibrary(Bundle& bundle, const std::string& name, const std::vector<LibraryEntry>& entries) {
    Json list = Json::Array();
    for (const LibraryEntry& entry : entries) {
        list.Add({{"category", entry.category}, {"label", entry.label}, {"sprite", entry.sprite}});
    }
    bundle.AddData(name, "SpriteLibrary", {{"entries", list}});
}

// Hands back what With returns, so that further calls can be chained.
Node& Resolved(Node& node, const std::string& library, const std::string& category, const std::string& label) {
    return node.With("SpriteResolver", {{"library", library}, {"category", category}, {"label", label}});
}

Node& Limb(Node& node, const std::string& upper, const std::string& lower, const std::string& effector,
           const std::string& target, bool flip) {
    return node.With("LimbSolver2D",
                     {{"upper", upper}, {"lower", lower}, {"effector", effector}, {"target", target}, {"flip", flip}});
}

}  // namespace content
