/*
 * Declares the one call that registers the game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace SigilIDCreator {

void Register(engine::TypeRegistry& types);

}  // namespace SigilIDCreator
