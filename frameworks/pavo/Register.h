#pragma once

#include "frameworks/pavo/Profile.h"
#include "platform/core/TypeRegistry.h"

namespace Pavo {

/// Registers the framework's components under the game's namespace. From then on, a scene that holds a
/// `profile.ApplicationType()` runs the framework with this profile.
void Register(engine::TypeRegistry& types, Profile profile);

}  // namespace Pavo
