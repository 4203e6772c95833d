/*
 * Declares the single call that fills a TypeRegistry for this game.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Dj {

void Register(engine::TypeRegistry& types);

}  // namespace Dj
