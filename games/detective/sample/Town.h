#pragma once

#include "tools/content/Game.h"

namespace content::detective {

/// The fifteen places, each in its bundle, and the templates that they share.
void AddPlaces(Game& game, const Node& wipe);

}  // namespace content::detective
