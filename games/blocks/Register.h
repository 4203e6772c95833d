/*
 * Declares the call that adds the game's types to a registry.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Plinkett {

void Register(engine::TypeRegistry& types);

}  // namespace Plinkett
