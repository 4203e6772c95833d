/*
 * Declares the one call that registers the flow graph types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterFlow(TypeRegistry& types);

}  // namespace engine
