#pragma once

#include "container/launch/GameLoader.h"

namespace orvant {

/// Adds the clean scene, and fills the engine's first scene with the container object. Returns that object's loader.
OrvantContainer::GameLoader& StartBuiltInScenes();

}  // namespace orvant
