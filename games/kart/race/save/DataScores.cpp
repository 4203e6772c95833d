/*
 * Registers the members of DataScores with the engine's type description by name; a member added
 * to the struct needs its own entry here to be described.
 */
#include "games/kart/race/save/DataScores.h"

void Korvane::Zipwick::Game::Data::DataScores::Describe(engine::Type<DataScores>& type) {
    type.Field("updated", &DataScores::updated)
        .Field("size", &DataScores::size)
        .Field("ids", &DataScores::ids)
        .Field("names", &DataScores::names)
        .Field("avatars", &DataScores::avatars)
        .Field("characters", &DataScores::characters)
        .Field("scores", &DataScores::scores)
        .Field("tokens", &DataScores::tokens);
}
