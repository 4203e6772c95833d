#pragma once

#include "tools/content/Bundle.h"
#include "tools/content/Node.h"

namespace content::detective {

// Each scene brings the screens that can open in it, under an object "Screens". `wipe` is the kit's template.

Node MenuScreens(Bundle& bundle, const Node& wipe);
Node StageScreens(Bundle& bundle, const Node& wipe);

}  // namespace content::detective
