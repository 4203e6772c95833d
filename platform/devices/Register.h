#pragma once

namespace engine {

class TypeRegistry;

/// Adds the AR components and the face tracker.
void RegisterDevices(TypeRegistry& types);

}  // namespace engine
