/*
 * Returns the games by value, so callers may change theirs.
 */
#include "module/games/AllGames.h"

#include "GameList.h"

std::vector<orvant::RegisterGame> orvant::AllGames() { return kListedGames; }
