/*
 * Declares the single entry point that registers the racer's types.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace TQVarlowRacer {

void Register(engine::TypeRegistry& types);

}  // namespace TQVarlowRacer
