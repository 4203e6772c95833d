#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace Pavo {

/// Where a particle effect's template lies, and how large its instances start.
struct EffectProperty {
    EffectProperty() = default;
    explicit EffectProperty(const engine::Json& data);

    std::string name;
    std::string path;  ///< Among the game's resources.
    float scale = 0;
    std::string assetBundle;  ///< Only for a game that keeps its effects in bundles.
};

/// The game's table of particle effects, by name. It lasts for one launch at most.
class EffectData {
public:
    /// Fills the table from a list of `{"n": name, "f": folder, "s": scale, "ab": bundle}`, unless an earlier call has.
    /// A malformed entry is reported and left out.
    static void Create(const engine::Json& listEffects);
    /// Empties the table, so that `Create` fills it again.
    static void Destroy();

    static bool ExistsName(std::string_view name);
    static std::optional<EffectProperty> GetProperties(std::string_view name);
    static std::string GetRandomName();  ///< Empty if the table is.
};

}  // namespace Pavo
