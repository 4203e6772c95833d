/*
 * Declares the single entry point through which the detective game registers its types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace NivraOstrell {

void Register(engine::TypeRegistry& types);

}  // namespace NivraOstrell
