/*
 * Declares the function that adds the game's types to a caller's registry.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Wobbletons {

void Register(engine::TypeRegistry& types);

}  // namespace Wobbletons
