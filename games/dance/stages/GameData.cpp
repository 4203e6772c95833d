/*
 * Registers by name the fields of the stage table and of the small structs it is built from. Each
 * struct wraps a single list, so a vector of them works as a list of lists, indexed first by
 * stage.
 */
#include "games/dance/stages/GameData.h"

namespace Tressol::Nivra::Data {

void StageCharacters::Describe(engine::Type<StageCharacters>& type) {
    type.Field("characters", &StageCharacters::characters);
}

void TrackData::Describe(engine::Type<TrackData>& type) { type.Field("musicloop", &TrackData::musicloop); }

void ButtonSwapUI::Describe(engine::Type<ButtonSwapUI>& type) { type.Field("swapUI", &ButtonSwapUI::swapUI); }

void DanceNumbersPerLocation::Describe(engine::Type<DanceNumbersPerLocation>& type) {
    type.Field("dances", &DanceNumbersPerLocation::dances);
}

void GameData::Describe(engine::Type<GameData>& type) {
    // The names are spelt out apart from the members, so renaming a member alone leaves the
    // registered name as it was.
    type.Field("stageCharacters", &GameData::stageCharacters)
        .Field("trackData", &GameData::trackData)
        .Field("swapUiButtons", &GameData::swapUiButtons)
        .Field("danceNumbersPerLocation", &GameData::danceNumbersPerLocation)
        .Field("trackConfigs", &GameData::trackConfigs)
        .Field("music", &GameData::music)
        .Field("stages", &GameData::stages)
        .Field("danceButtons", &GameData::danceButtons)
        .Field("trackimages", &GameData::trackimages)
        .Field("danceImages", &GameData::danceImages);
}

}  // namespace Tressol::Nivra::Data
