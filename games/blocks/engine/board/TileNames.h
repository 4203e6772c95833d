#pragma once

#include <string>
#include "games/blocks/engine/board/Cell.h"

namespace BlockBoard {

/// As it is spelled in the enumeration, for the log.
std::string NameOf(Cell::Type type);
/// The template that shows a cell. Empty if there is none.
std::string TileName(Cell::Type type, bool isShadow);
/// The template of the piece's icon. Empty for a type that a cell with an icon never takes.
std::string IconName(Cell::Type type);
/// The single square of a piece's family; any other type stays as it is.
Cell::Type LoneTypeOf(Cell::Type type);

}  // namespace BlockBoard
