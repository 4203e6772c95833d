/*
 * Names the fields of the track and its settings for content, along with Makenotes, which can be
 * called by name.
 */
#include "games/dance/track/DanceTrack.h"

namespace Tressol::Nivra::DanceTracks {

void DanceTrack::Describe(engine::Type<DanceTrack>& type) {
    type.Field("dances", &DanceTrack::dances)
        .Alias("Dances", "dances")
        .Field("tempo", &DanceTrack::tempo)
        .Method("Makenotes", &DanceTrack::Makenotes);
}

// Described on its own because danceConfig holds a list of these, and each entry has named fields
// too.
void TrackConfig::DanceConfigs::Describe(engine::Type<DanceConfigs>& type) {
    type.Field("AnimSpeed", &DanceConfigs::AnimSpeed)
        .Field("OffSetTime", &DanceConfigs::OffSetTime)
        .Field("AnimId", &DanceConfigs::AnimId);
}

void TrackConfig::Describe(engine::Type<TrackConfig>& type) {
    type.Field("TrackTime", &TrackConfig::TrackTime)
        .Field("TracksCameraFov", &TrackConfig::TracksCameraFov)
        .Field("danceConfig", &TrackConfig::danceConfig);
}

}  // namespace Tressol::Nivra::DanceTracks
