#pragma once

namespace bench {

/// Registers "update", "spawn" and "sprites". Each is the time of one frame.
void RegisterEngineFigures();

}  // namespace bench
