/*
 * Declares the single function that registers the game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace QBTrundleLine {

void Register(engine::TypeRegistry& types);

}  // namespace QBTrundleLine
