/*
 * Declares the one call that registers the game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Kestro {

void Register(engine::TypeRegistry& types);

}  // namespace Kestro
