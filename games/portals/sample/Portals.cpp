/*
 * Fills the game's bundle with one edition's content, then names Landing as the main scene.
 */
#include "games/portals/sample/Content.h"
#include "tools/content/Samples.h"

void samples::Portals(Game& game) {
    game.Listed("A portal adventure");
    portals::AddEdition(game.bundle());
    game.MainScene(game.bundle(), "Landing");
}

// `fourth` must be made before AddEdition runs, since its steps read Edition() to choose their
// content.
void samples::PortalsJinglebarn(Game& game) {
    game.Listed("A portal adventure's fourth edition");
    const portals::Writing fourth(portals::kFourth);
    portals::AddEdition(game.bundle());
    game.MainScene(game.bundle(), "Landing");
}
