#pragma once

#include "platform/core/TypeRegistry.h"

namespace TrvHidden {

void Register(engine::TypeRegistry& types);

}  // namespace TrvHidden
