/*
 * Declares the call that makes the render types and file decoders known.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRender(TypeRegistry& registry);

}  // namespace engine
