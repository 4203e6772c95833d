/*
 * Declares the single call that enters this game's types in a registry.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace com::lantermoss::kestroar {

void Register(engine::TypeRegistry& types);

}  // namespace com::lantermoss::kestroar
