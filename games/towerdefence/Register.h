/*
 * Declares the single call that registers the tower defence game with the engine.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Kz9Tower {

void Register(engine::TypeRegistry& types);

}  // namespace Kz9Tower
