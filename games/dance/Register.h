/*
 * Declares the one call that registers the dance game's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace Tressol::Nivra {

void Register(engine::TypeRegistry& types);

}  // namespace Tressol::Nivra
