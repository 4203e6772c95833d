#pragma once

#include "games/flyingrunner/levels/Level.h"

namespace Jetvane {

/// The levels, by index from 0. An index that is out of range stands for the first level.
struct LevelBuilder {
    static Level GetLevel(int index);
    /// The type that the map shows. It calls two standard levels "objective", which looks and sounds the same.
    static std::string_view GetTypeOfLevel(int index);
    static int LevelToScene(int index) { return index >= 0 && index < kLevelCount ? index : 0; }
};

}  // namespace Jetvane
