#include "games/portals/sample/Content.h"
#include "tools/content/Samples.h"

void samples::Portals(Game& game) {
    game.Listed("A portal adventure");
    Bundle& bundle = game.bundle();
    portals::AddSounds(bundle);
    portals::AddPictures(bundle);
    portals::AddWorlds(bundle);
    portals::AddHub(bundle);
    portals::AddScreens(game);
    portals::AddLobby(bundle);
}
