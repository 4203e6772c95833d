/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace engine
