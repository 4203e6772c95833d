#pragma once

namespace engine {
class TypeRegistry;
}

namespace orvant {

/// Adds what every game's content may name: the types and file decoders of the engine and of the container.
void RegisterEngineTypes(engine::TypeRegistry& types);

}  // namespace orvant
