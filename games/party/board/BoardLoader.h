#pragma once

namespace QEL::PartyBoard {

/// Builds the party's layout from the board scene at its first load (or when `resetBoard` is set), and binds the kept
/// layout to the scene at later loads. The squares and props of the scene get their ids in the order in which the
/// scene lists them, which is the same at every load. Gives the id of the start square.
int InitBoardLayout(bool resetBoard);

}  // namespace QEL::PartyBoard
