#pragma once

#include <string>

namespace engine {
class TypeRegistry;
}

namespace QZV {

/// Adds the components under the names that scenes use, such as "QZV.Sound.SoundManager". A game whose scenes have
/// them inside its own namespace passes that as `prefix`: "Orchard.".
void Register(engine::TypeRegistry& types, const std::string& prefix = "");

}  // namespace QZV
