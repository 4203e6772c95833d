/*
 * Declares the container's registration entry point, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace OrvantContainer {

void Register(engine::TypeRegistry& types);

}  // namespace OrvantContainer
