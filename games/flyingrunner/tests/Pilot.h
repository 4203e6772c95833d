#pragma once

#include "games/flyingrunner/player/Player.h"
#include "games/flyingrunner/world/World.h"
#include "testing/rig/Rig.h"

namespace Jetvane {

/// Plays the sample as a child would: by taps and swipes, going by what lies ahead.
class Pilot {
public:
    enum class Aim { Dodge, Collect, Crash };

    /// Launches as if that many levels had been won, each with `starsEach` stars, and opens the map.
    explicit Pilot(int levelsWon = 0, rig::RigOptions options = {}, int starsEach = 0);

    void OpenMap();
    /// From the map, until the flyer can be steered.
    void TakeOff(const rig::Target& button = "Play");
    void Swipe(SWIPE direction);
    /// `done` is asked every few frames. Throws if the level ends first.
    void FlyUntil(Aim aim, engine::FunctionRef<bool()> done, rig::Line line = rig::Line::current());
    void FlyUntil(Aim aim, WORLD_STATE wanted, rig::Line line = rig::Line::current());

    WORLD_STATE state();
    Player& player() { return rig.Find<Player>(); }

    rig::Rig rig;

private:
    SWIPE Choose(Aim aim);
};

}  // namespace Jetvane
