#pragma once

#include "platform/core/TypeRegistry.h"

namespace Portals {

/// Adds the adventure's classes under the namespace of every edition, so that each edition's scenes name its own.
void Register(engine::TypeRegistry& types);

}  // namespace Portals
