/*
 * Fills one bundle with each part of the air racer in turn; AddMenus takes the game to name its
 * main scene.
 */
#include "games/airracer/sample/Content.h"
#include "tools/content/Samples.h"

void samples::Airracer(Game& game) {
    game.Listed("An air racer");
    Bundle& bundle = game.bundle();
    racer::AddShipParts(bundle);
    racer::AddRoster(bundle);
    racer::AddOverlays(bundle);
    racer::AddMenus(game);
    racer::AddCustomizer(bundle);
    racer::AddCourse(bundle);
    racer::AddRace(bundle);
}
