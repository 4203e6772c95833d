#pragma once

#include "platform/core/TypeRegistry.h"

namespace Selfie {

/// The app's classes, its shell's and its variable kit's.
void Register(engine::TypeRegistry& types);

}  // namespace Selfie
