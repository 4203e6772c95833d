/*
 * Declares the one call that registers the party game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace QEL {

void Register(engine::TypeRegistry& types);

}  // namespace QEL
