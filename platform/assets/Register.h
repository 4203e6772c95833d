#pragma once

namespace engine {

class TypeRegistry;

/// Adds the decoders of text assets and of the manifest.
void RegisterAssets(TypeRegistry& types);

}  // namespace engine
