/*
 * Lists the outcomes from which the end menu is chosen.
 */
#pragma once

namespace TQVarlowRacer {

enum class EndRaceReason { Crashed, OpponentWin, OpponentAlreadyWon, Win, MissedFinalGate, MissedRings };

}  // namespace TQVarlowRacer
