#pragma once

#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace QEL::GemsHop {

/// A platform of the board, at its column `x` and row `z`. Who stands on it and which gem lies on it the minigame
/// keeps on its board.
class LightingGemsHopPlatformGrid final : public engine::Component {
public:
    static void Describe(engine::Type<LightingGemsHopPlatformGrid>& type);

    int x = 0;
    int z = 0;
};

/// The board: its platforms are its children, column by column, each column's rows in order, as `GeneratePlatforms`
/// lays them out.
class LightingGemsHopPlatformGridGenerator final : public engine::Component {
public:
    static void Describe(engine::Type<LightingGemsHopPlatformGridGenerator>& type);

    /// The platform at column `x` and row `z`; absent off the board, or where the scene lacks it.
    engine::Ref<LightingGemsHopPlatformGrid> At(int x, int z) const;
    /// For whoever builds the scene: copies of `prefab` as a board of `columns` by `rows`, `gap` apart and of scale
    /// `size`, and a copy of `ground` under them all. What the object held before goes.
    void GeneratePlatforms();
    void CleanObjectsChild();

    int columns = 5;
    int rows = 5;
    float gap = 0.5f;  ///< Between neighbouring platforms' centres.
    engine::Ref<engine::SceneObject> prefab;
    engine::Ref<engine::SceneObject> ground;
    engine::Vec3 size = engine::Vec3::One;

private:
    void OnCreate() override;
    /// Throws `FormatError` for a side that no board has.
    void CheckSides() const;
    void ReadPlatforms();

    std::vector<engine::Ref<LightingGemsHopPlatformGrid>> m_platforms;  ///< By x × rows + z.
};

}  // namespace QEL::GemsHop
