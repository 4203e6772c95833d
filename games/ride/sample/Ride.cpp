/*
 * Builds the sample by filling the game's one bundle in steps.
 */
#include "games/ride/sample/Content.h"
#include "tools/content/Samples.h"

void samples::Ride(Game& game) {
    game.Listed("A toy-car ride");
    Bundle& bundle = game.bundle();
    ride::AddSounds(bundle);
    ride::AddWorld(bundle);
    ride::AddModals(bundle);
    // Takes the game itself, since it also sets Home as main scene.
    ride::AddScreens(game);
    ride::AddPlay(bundle);
}
