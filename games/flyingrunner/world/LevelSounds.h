#pragma once

#include "games/flyingrunner/levels/Level.h"

namespace Jetvane {

/// The music and the lines that open and close a level, by its type.
namespace LevelSounds {

void StartMusic(const Level& level);
void Intro(const Level& level);
void Win(const Level& level);
void Lose(const Level& level);

}  // namespace LevelSounds

}  // namespace Jetvane
