/*
 * Assembles the sample tower defence game: the tables from Config become its configuration, the
 * endless waves and the story pages go in as JSON, then come sounds, strings, screens, map and
 * level, and Finish closes the build.
 */
#include "frameworks/pavo/sample/SampleGame.h"
#include "games/towerdefence/PavoProfile.h"
#include "games/towerdefence/sample/Content.h"
#include "tools/content/Samples.h"

void samples::Towerdefence(Game& game) {
    using namespace towerdefence;
    game.Listed("A tower defence game");
    Pavo::sample::SampleGame sample(game, Kz9Tower::PavoProfile());
    sample.config = Config();
    sample.Group("urlsPreload").AddJson("endless", Endless()).AddJson("cutscene", StoryBook());
    AddSounds(sample);
    AddStrings(sample.screens);
    AddScreens(sample);
    sample.Group("media_content").AddJson("content", engine::Json{{"menu", true}});
    AddMap(sample, game);
    AddLevel(sample, game);
    sample.Finish();
}
