/*
 * Builds the board of platforms and finds a platform by column and row. The order of the children
 * carries the layout: GeneratePlatforms clones them column by column, and ReadPlatforms turns each
 * child's index back into x and z. OnCreate does the same reading for a board already in the
 * scene. At then answers from the stored list, so children changed by other means stay unseen
 * until the next reading.
 */
#include "games/party/minigames/gemshop/LightingGemsHopBoard.h"

#include "platform/core/Bounds.h"
#include "platform/scene/SceneObject.h"

namespace QEL::GemsHop {
namespace {

constexpr float kPlatformHeight = 0.75f;  // Over the board's own origin.
constexpr int kMostSide = 32;             ///< Platforms along a side: four players hop a few dozen at the most.

}  // namespace

void LightingGemsHopPlatformGrid::Describe(engine::Type<LightingGemsHopPlatformGrid>& type) {
    type.Field("x", &LightingGemsHopPlatformGrid::x).Field("z", &LightingGemsHopPlatformGrid::z);
}

void LightingGemsHopPlatformGridGenerator::Describe(engine::Type<LightingGemsHopPlatformGridGenerator>& type) {
    type.Field("columns", &LightingGemsHopPlatformGridGenerator::columns)
        .Field("rows", &LightingGemsHopPlatformGridGenerator::rows)
        .Field("gap", &LightingGemsHopPlatformGridGenerator::gap)
        .Field("prefab", &LightingGemsHopPlatformGridGenerator::prefab)
        .Field("ground", &LightingGemsHopPlatformGridGenerator::ground)
        .Field("size", &LightingGemsHopPlatformGridGenerator::size)
        .Method("GeneratePlatforms", &LightingGemsHopPlatformGridGenerator::GeneratePlatforms)
        .Method("CleanObjectsChild", &LightingGemsHopPlatformGridGenerator::CleanObjectsChild);
}

void LightingGemsHopPlatformGridGenerator::OnCreate() { ReadPlatforms(); }

// The list is emptied before the sides are checked, so if the check throws, At finds it empty and
// returns null.
void LightingGemsHopPlatformGridGenerator::ReadPlatforms() {
    m_platforms.clear();
    CheckSides();
    m_platforms.assign(static_cast<std::size_t>(columns * rows), nullptr);
    const engine::Transform& board = transform();
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z) {
            // With five rows, column 2 and row 3 is child 13. Platforms must therefore be the
            // first children, in this order; one out of place gets the wrong coordinates.
            const int child = x * rows + z;
            if (child >= board.ChildCount()) continue;
            const auto platform = board.Child(child).object().GetComponent<LightingGemsHopPlatformGrid>();
            // A child without the component keeps its slot as null, so the platforms after it do
            // not shift.
            if (!platform) continue;
            platform->x = x;
            platform->z = z;
            m_platforms[static_cast<std::size_t>(child)] = platform;
        }
    }
}

engine::Ref<LightingGemsHopPlatformGrid> LightingGemsHopPlatformGridGenerator::At(int x, int z) const {
    if (x < 0 || x >= columns || z < 0 || z >= rows || m_platforms.empty()) return nullptr;
    return m_platforms.at(static_cast<std::size_t>(x * rows + z));
}

// Destruction has to take effect at once: the loop ends when the child count reaches zero, and
// leftover children would take the first indices of a new board.
void LightingGemsHopPlatformGridGenerator::CleanObjectsChild() {
    while (transform().ChildCount() > 0) engine::DestroyNow(transform().Child(0).object());
    m_platforms.clear();
}

// Each side is checked by itself, because two negative sides would multiply to a positive size.
void LightingGemsHopPlatformGridGenerator::CheckSides() const {
    engine::Bounded(columns, 0, kMostSide, Path(), "columns");
    engine::Bounded(rows, 0, kMostSide, Path(), "rows");
}

void LightingGemsHopPlatformGridGenerator::GeneratePlatforms() {
    // Checking first means that a bad side throws while the old board still stands.
    CheckSides();
    CleanObjectsChild();
    const engine::Vec3 origin = transform().position();
    // The spans run between outer centres, hence the minus one: five columns with a gap of 0.5
    // span 2, so their centres run from origin.x - 1 to origin.x + 1.
    const float width = gap * static_cast<float>(columns - 1), depth = gap * static_cast<float>(rows - 1);
    // Without a prefab no platform is made, and the reading below leaves every slot null.
    for (int x = 0; x < columns && prefab; ++x) {
        for (int z = 0; z < rows; ++z) {
            engine::SceneObject& platform =
                engine::Clone(*prefab, {.parent = transform(),
                                        .position = engine::Vec3{origin.x + gap * static_cast<float>(x) - width / 2,
                                                                 origin.y + kPlatformHeight,
                                                                 origin.z + gap * static_cast<float>(z) - depth / 2}});
            platform.transform().SetRotation(engine::Quat::Identity);
            platform.transform().SetLocalScale(size);
        }
    }
    if (ground) {
        engine::SceneObject& floor = engine::Clone(*ground, {.position = origin});
        // Adding one platform's size covers the half that sticks out beyond the outer centres on
        // either side: a span of 2 and a size of 1 give 3.
        floor.transform().SetLocalScale({width + size.x, size.y, depth + size.z});
    }
    ReadPlatforms();
}

}  // namespace QEL::GemsHop
