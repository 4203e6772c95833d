/*
 * Declares the runner's registration call, needing only the registry's forward declaration.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Jetvane {

void Register(engine::TypeRegistry& types);

}  // namespace Jetvane
