/*
 * Registers the DJ game with one shared bundle, which goes through content setup before the menus
 * and the game scene receive it.
 */
#include "games/dj/sample/SampleParts.h"

namespace samples {

void Dj(content::Game& game) {
    game.Listed("A DJ game: loops on the beat, effects and the crowd's requests");
    content::Bundle& shared = game.AddBundle(std::string(dj::kPrefix) + "permanently_loaded");
    dj::AddContent(shared);
    dj::AddMenus(game, shared);
    dj::AddGame(game, shared);
}

}  // namespace samples
