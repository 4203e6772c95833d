#pragma once

#include <string>

namespace engine {
class TypeRegistry;
}

namespace StageKit {

/// Adds the kit's components and QZV's, under their own names ("StageKit.Sounds") and inside the game's namespace
/// ("Orchard.Sounds", "Orchard.Velmora.GameManager", "Orchard.QZV.Sound.SoundManager").
void Register(engine::TypeRegistry& types, const std::string& gameNamespace);

}  // namespace StageKit
