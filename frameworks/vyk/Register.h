#pragma once

namespace engine {
class TypeRegistry;
}

namespace VYK {

/// Adds the kit's components under the names that scenes use, such as "VYK.WindowManager".
void Register(engine::TypeRegistry& types);

}  // namespace VYK
