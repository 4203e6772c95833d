/*
 * Declares the single call that registers the match-3 game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Match3 {

void Register(engine::TypeRegistry& types);

}  // namespace Match3
