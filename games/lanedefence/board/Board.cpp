/*
 * Keeps who stands on or is heading for each tile, apart from how the scene draws it. A mover
 * reserves its next tile and occupies it on landing, and the board's moves take only vacant tiles,
 * so two movers do not end up with the same one. Those moves change the tiles and the caller's
 * footing together, with the index rising outwards and falling inwards. Random lane choices share
 * one draw over the open lanes, made from the caller's stream.
 */
#include "games/lanedefence/board/Board.h"

#include <algorithm>

namespace Wobbletons {

LaneTiles::LaneTiles(LaneLayout layout) : layout_(layout), tiles(std::max(layout.length, 0)) {}

Tile* LaneTiles::GetTile(int index) { return index >= 0 && index < length() ? &tiles[index] : nullptr; }

void LaneTiles::ReserveOccupancy(int index, Occupant who) {
    // Replaces any earlier reservation; the board's moves check that the tile is vacant first.
    if (Tile* tile = GetTile(index)) tile->reserved = who;
}

bool LaneTiles::Occupy(int index, Occupant who) {
    Tile* tile = GetTile(index);
    if (!tile || (tile->reserved != kNobody && tile->reserved != who)) return false;
    tile->occupant = who;
    tile->reserved = kNobody;
    return true;
}

Occupant LaneTiles::Leave(int index) {
    Tile* tile = GetTile(index);
    if (!tile) return kNobody;
    const Occupant left = tile->occupant;
    *tile = {};
    return left;
}

void LaneTiles::DisableForDuration(float seconds) {
    enabled_ = false;
    disableTime = seconds;
}

void LaneTiles::Tick(float seconds) {
    // With no countdown running, the lane keeps whatever Enable set.
    if (disableTime <= 0) return;
    disableTime -= seconds;
    if (disableTime <= 0) enabled_ = true;
}

LaneTiles* Board::Add(LaneLayout layout) {
    if (layout.length < 1 || LaneOf(layout.direction)) return nullptr;
    lanes_.reserve(kDirections.size());  // At most one lane a direction, so a lane never moves once made.
    return &lanes_.emplace_back(layout);
}

LaneTiles* Board::LaneOf(Direction direction) {
    auto found = std::ranges::find(lanes_, direction, &LaneTiles::direction);
    return found != lanes_.end() ? &*found : nullptr;
}

std::vector<LaneTiles*> Board::Enabled(std::optional<Direction> except) {
    std::vector<LaneTiles*> open;
    // An empty `except` differs from every direction, so it leaves all open lanes in.
    for (LaneTiles& lane : lanes_)
        if (lane.enabled() && lane.direction() != except) open.push_back(&lane);
    return open;
}

LaneTiles* Board::Draw(std::optional<Direction> except, engine::RandomStream& random) {
    const std::vector<LaneTiles*> open = Enabled(except);
    return open.empty() ? nullptr : open[random.Range(0, static_cast<int>(open.size()))];
}

LaneTiles* Board::GetRandomLane(engine::RandomStream& random) { return Draw(std::nullopt, random); }

LaneTiles* Board::SelectNewLane(Direction current, engine::RandomStream& random) { return Draw(current, random); }

bool Board::Knockback(Footing& footing, Occupant who) {
    LaneTiles* lane = footing.lane ? LaneOf(*footing.lane) : nullptr;
    if (!lane) return false;
    // Lands a mover still on its way, turning its reservation into occupancy even if the step back
    // then fails.
    lane->Occupy(footing.tile, who);
    Tile* behind = lane->GetTile(footing.tile + 1);
    if (!behind || !behind->Vacant()) return false;
    lane->Leave(footing.tile);
    lane->ReserveOccupancy(++footing.tile, who);
    return true;
}

bool Board::PrepareForwardMovement(Footing& footing) {
    LaneTiles* lane = footing.lane ? LaneOf(*footing.lane) : nullptr;
    if (!lane) return false;
    Tile* ahead = lane->GetTile(footing.tile - 1);
    if (!ahead || !ahead->Vacant()) return false;
    // Read before Leave, which wipes both occupant and reservation; the holder may still be
    // hopping here.
    const Occupant who = lane->GetTile(footing.tile)->Holder();
    lane->Leave(footing.tile);
    lane->ReserveOccupancy(--footing.tile, who);
    return true;
}

std::vector<Occupant> Board::KnockbackOrder(Direction direction) {
    std::vector<Occupant> order;
    LaneTiles* lane = LaneOf(direction);
    if (!lane) return order;
    // With enemies on 2 and 3 and tile 4 free, the one on 3 moves first and so frees 3 for the
    // other; the reverse order would find 3 taken.
    for (int index = lane->length() - 1; index >= 0; --index)
        if (Occupant who = lane->GetTile(index)->Holder(); who != kNobody) order.push_back(who);
    return order;
}

std::optional<Footing> Board::LaneChangeTarget(const Footing& from, engine::RandomStream& random) {
    if (!from.lane) return std::nullopt;
    for (int attempt = 0; attempt < kLaneChangeAttempts; ++attempt) {
        LaneTiles* lane = SelectNewLane(*from.lane, random);
        if (!lane) return std::nullopt;
        // From tile 2, a lane of 5 is searched at 3 and 4; from tile 6, only at its last tile, 4.
        // The tile found is not reserved here, which is left to the caller.
        for (int index = std::min(from.tile + 1, lane->length() - 1); index < lane->length(); ++index)
            if (lane->GetTile(index)->Vacant()) return Footing{lane->direction(), index};
    }
    return std::nullopt;
}

}  // namespace Wobbletons
