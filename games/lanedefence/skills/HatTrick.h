#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/lanedefence/board/Board.h"

namespace Wobbletons {

/// The two lanes a hat flies: out along the aimed lane, back along a crossing one.
struct HatTrickLanes {
    Direction primary;
    Direction secondary;
};

/// The aimed lane and a crossing lane drawn at random. When the drawn crossing lane is missing the other one serves,
/// and with neither the hat comes back along the aimed lane. No hat flies when the aimed lane is missing.
std::optional<HatTrickLanes> ChooseHatTrickLanes(Board& board, Direction aimed, engine::RandomStream& random);

/// The lanes that flying hats keep shut. A second aim may send a second hat while the first still flies, along the
/// same lanes or others: a lane opens again only once no hat in the air flies along it.
class HatLaneHolds {
public:
    /// Counts a hat in the air, and answers the lanes that it newly shuts.
    std::vector<Direction> Hold(HatTrickLanes lanes);
    /// Counts a hat home, and answers the lanes that no hat holds any more.
    std::vector<Direction> Release(HatTrickLanes lanes);

private:
    std::array<int, kDirections.size()> holds{};
};

/// A hat that flies from the hero to the far end of one lane, jumps to the far end of the other and flies back.
class HatFlight {
public:
    /// Both ends are the lanes' last tiles.
    HatFlight(engine::Vec2 outwardEnd, engine::Vec2 returnStart, float speed);

    /// Moves the hat on by `seconds` of unscaled time, and answers true once it is back with the hero. A leg ends
    /// near its goal, or on the step that would carry the hat past it.
    bool Step(float seconds);

    engine::Vec2 position() const { return at; }
    bool returning() const { return homeward; }

    static constexpr float kArrivalDistance = 0.1f;

private:
    engine::Vec2 outwardEnd, returnStart;
    float speed;
    engine::Vec2 at = engine::Vec2::Zero;
    bool homeward = false;
    bool ended = false;
};

}  // namespace Wobbletons
