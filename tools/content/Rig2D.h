#pragma once

#include <string>
#include <vector>

#include "tools/content/Bundle.h"
#include "tools/content/Node.h"

namespace content {

struct LibraryEntry {
    std::string category;
    std::string label;
    std::string sprite;  ///< A picture or sprite of the bundle.
};

/// Adds a sprite library to the bundle, for "SpriteResolver"s to name.
void AddSpriteLibrary(Bundle& bundle, const std::string& name, const std::vector<LibraryEntry>& entries);

/// Shows the library's sprite of that category and label on the node's "SpriteRenderer" or "SpriteSkin".
Node& Resolved(Node& node, const std::string& library, const std::string& category, const std::string& label);

/// Makes `lower`, at `upper`'s path, bend so that `effector` reaches for `target`; the paths are those of the scene.
Node& Limb(Node& node, const std::string& upper, const std::string& lower, const std::string& effector,
           const std::string& target, bool flip = false);

}  // namespace content
