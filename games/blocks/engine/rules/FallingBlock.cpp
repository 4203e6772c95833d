/*
 * Drops a block of cells under its own gravity and hands it to the game when it comes to rest.
 * Init must run first, since it sizes the map that InitAsHazardRows fills, and the cells must be
 * in place by OnStart, which hangs their tiles on the object. OnUpdate then moves the object until
 * its bounces are used up.
 */
#include "games/blocks/engine/rules/FallingBlock.h"

#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "platform/core/Time.h"

namespace BlockBoard {
namespace {

using namespace engine;

constexpr float kGravity = -75;
constexpr float kRebound = -0.15f;
constexpr float kCeiling = 10000;
constexpr float kSecondsToLinger = 0.25f;

}  // namespace

void FallingBlock::Init(Game& game, int width, int height, int target, Cell::Type type) {
    m_game = game;
    cols = width;
    rows = height;
    targetRow = target;
    m_type = type;
    m_map.assign(height, std::vector<CellPtr>(width));
}

void FallingBlock::InitAsHazardRows() {
    for (std::vector<CellPtr>& row : m_map) {
        int holes = 0;
        for (CellPtr& cell : row) {
            const bool isHole = holes < kMostHolesInRow && Pavo::Common::Random() < kHoleChance;
            holes += isHole;
            cell = isHole ? nullptr : std::make_shared<Cell>(m_type);
        }
    }
}

void FallingBlock::OnStart() {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Ref<SceneObject> tile = GetCell(col, row) ? Platform::GetTile({}, m_type) : nullptr;
            if (!tile) continue;
            tile->transform().SetParent(transform());
            tile->transform().SetLocalPosition(WorldOf(col, row) - WorldOf(0, 0));
        }
    }
}

void FallingBlock::OnUpdate() {
    if (m_hasLanded) return;
    // Rows count downwards and the object stands at its top row: with 2 rows and target 19, that
    // one rests at 19 - 2 + 1 = 18.
    const float ground = WorldOf(0, targetRow - rows + 1).y;
    const float y = Math::Clamp(transform().position().y + Time::Delta() * m_vy, ground, kCeiling);
    m_vy += Time::Delta() * kGravity;
    transform().SetPosition(transform().position().WithY(y));
    if (y > ground) return;

    if (bounces > 0) {
        --bounces;
        // Turns the fall upwards at 15% of its speed: -40 becomes 6.
        m_vy *= kRebound;
        return;
    }
    // The object lingers after landing, and without this flag it would report itself again in the
    // next frame.
    m_hasLanded = true;
    m_game->OnHazardBlockDone(*this);
    Destroy(object(), kSecondsToLinger);
}

}  // namespace BlockBoard
