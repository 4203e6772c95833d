#pragma once

#include <optional>
#include <vector>

#include "games/lanedefence/board/LaneLayout.h"
#include "platform/core/Random.h"

namespace Wobbletons {

/// Who stands on or hops onto a tile; `kNobody` is an empty place.
using Occupant = int;
inline constexpr Occupant kNobody = 0;

/// One place in a lane. An enemy reserves the tile it hops onto and occupies it when it lands.
struct Tile {
    Occupant occupant = kNobody;
    Occupant reserved = kNobody;

    bool Vacant() const { return occupant == kNobody && reserved == kNobody; }
    /// The one standing here, or else the one on its way.
    Occupant Holder() const { return occupant != kNobody ? occupant : reserved; }
};

/// Where an enemy is. Frenzy targets stand apart from every lane.
struct Footing {
    std::optional<Direction> lane;
    int tile = 0;
};

class LaneTiles {
public:
    explicit LaneTiles(LaneLayout layout);

    const LaneLayout& layout() const { return layout_; }
    Direction direction() const { return layout_.direction; }
    int length() const { return static_cast<int>(tiles.size()); }
    bool enabled() const { return enabled_; }

    /// None when `index` lies outside the lane.
    Tile* GetTile(int index);
    const Tile* GetTile(int index) const { return const_cast<LaneTiles*>(this)->GetTile(index); }

    void ReserveOccupancy(int index, Occupant who);
    /// Refused while the tile is reserved for someone else.
    bool Occupy(int index, Occupant who);
    /// Empties the tile, and answers who stood there (nobody when they had already gone).
    Occupant Leave(int index);

    /// Closes the lane; it opens again on the first tick that runs the countdown to 0.
    void DisableForDuration(float seconds);
    /// Opens or closes the lane and leaves a countdown running.
    void Enable(bool enable) { enabled_ = enable; }
    void Tick(float seconds);

private:
    LaneLayout layout_;
    std::vector<Tile> tiles;
    bool enabled_ = true;
    float disableTime = 0;
};

/// The level's lanes, at most one a direction, in the order they were made.
class Board {
public:
    /// A layout of no tiles makes no lane.
    LaneTiles* Add(LaneLayout layout);
    void Clear() { lanes_.clear(); }
    LaneTiles* LaneOf(Direction direction);
    std::vector<LaneTiles>& lanes() { return lanes_; }

    /// An enabled lane, each equally likely; none while every lane is closed, and the caller waits.
    LaneTiles* GetRandomLane(engine::RandomStream& random);
    /// An enabled lane other than `current`; none when there is no such lane.
    LaneTiles* SelectNewLane(Direction current, engine::RandomStream& random);

    /// Steps `who` one tile out when that tile is free, leaving its own and reserving the new one. An enemy without
    /// a lane, or with nothing free behind it, stays in place. Answers whether it moved.
    bool Knockback(Footing& footing, Occupant who);
    /// Leaves the current tile and reserves the next one in. Answers false, changing nothing, when it is not free.
    bool PrepareForwardMovement(Footing& footing);
    /// Those to knock back on one lane, outermost first, so that a packed lane moves back as a block.
    std::vector<Occupant> KnockbackOrder(Direction direction);
    /// A free tile on another enabled lane for a boss's leap: from one past its own index outwards, the first of up
    /// to `kLaneChangeAttempts` lanes drawn that has one. None when no lane offers a place.
    std::optional<Footing> LaneChangeTarget(const Footing& from, engine::RandomStream& random);

    static constexpr int kLaneChangeAttempts = 100;

private:
    std::vector<LaneTiles*> Enabled(std::optional<Direction> except);
    LaneTiles* Draw(std::optional<Direction> except, engine::RandomStream& random);

    std::vector<LaneTiles> lanes_;
};

}  // namespace Wobbletons
