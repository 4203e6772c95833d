#pragma once

namespace bench {

/// Registers "update", "spawn", "sprites" and "agents". Each is the time of one frame.
void RegisterEngineFigures();

}  // namespace bench
