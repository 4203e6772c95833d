#pragma once

// The controls of a device that is not a phone or a tablet.
namespace BlockBoard {

class Game;

/// The arrows or WASD, and space. The number row holds the developers' keys.
void ProcessKeys(Game& game);
bool IsOnlyDownHeld();

}  // namespace BlockBoard
