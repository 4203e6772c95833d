#pragma once

namespace engine {

enum class ShadowQuality { Disabled, Hard, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// What a game asks of the picture's quality. The values are kept until the clean-up restores them; the renderer
/// itself has one quality, with no shadows or reflections.
struct Quality {
    static Quality& Current();

    int level = 2;
    int antiAliasing = 0;
    int vSyncCount = 1;
    int skinWeights = 4;
    float shadowDistance = 40;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    bool realtimeReflectionProbes = false;
    /// Above 1 a model keeps its finer levels of detail further away; a game's own choice of level reads it.
    float lodBias = 1;

    bool operator==(const Quality&) const = default;
};

}  // namespace engine
