/*
 * Forward-declares the registry, so that including this costs no registry header.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigation(TypeRegistry& registry);

}  // namespace engine
