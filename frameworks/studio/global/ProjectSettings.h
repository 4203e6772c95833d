#pragma once

namespace Studio {

/// The lighter quality that the studio's games take on a Kindle tablet.
struct KindleQuality {
    int level;
    bool realtimeReflectionProbes;
    float shadowDistance;
};

/// What the studio's game managers set at start: several fingers at once and shadows to 10 units; on a Kindle, the
/// game's lighter quality, with no anti-aliasing and no shadows.
void ApplyProjectSettings(const KindleQuality& kindle);

}  // namespace Studio
