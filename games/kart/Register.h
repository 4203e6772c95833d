#pragma once

namespace engine {
class TypeRegistry;
}

namespace Zipwick {

/// The kart racer's classes, on its profile of the Pavo framework.
void Register(engine::TypeRegistry& types);

}  // namespace Zipwick
