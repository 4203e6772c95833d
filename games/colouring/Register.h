/*
 * Declares the one call that sets up the colouring game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace VelmoraColoring {

void Register(engine::TypeRegistry& types);

}  // namespace VelmoraColoring
