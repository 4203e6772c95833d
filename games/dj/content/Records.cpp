// How the game's content records read from a bundle: songs, levels, requests, zones and the unlock table.
#include "games/dj/flow/LevelData.h"
#include "games/dj/music/AudioLoop.h"
#include "games/dj/progress/Progression.h"
#include "games/dj/requests/AudienceRequest.h"
#include "games/dj/requests/RequestTiming.h"

namespace Dj {

// The strings are the stored names and need not match the members: "m_loopType" fills type and
// "m_audioClip" fills clip. A member can be renamed freely, but changing a string breaks the link
// to existing data.
void AudioLoop::Describe(engine::Type<AudioLoop>& type) {
    type.Field("m_name", &AudioLoop::name)
        .Field("m_audioClip", &AudioLoop::clip)
        .Field("m_oneShot", &AudioLoop::oneShot)
        .Field("m_loopType", &AudioLoop::type)
        .Field("m_icon", &AudioLoop::icon)
        .Field("m_color", &AudioLoop::color)
        .Field("m_unlockedByDefault", &AudioLoop::unlockedByDefault);
}

// The shown name and the analytics name are two separate fields, so changing one in the data
// leaves the other alone.
void SongData::Describe(engine::Type<SongData>& type) {
    type.Field("m_bpm", &SongData::bpm)
        .Field("m_clickTrack", &SongData::clickTrack)
        .Field("m_name", &SongData::name)
        .Field("m_analyticsName", &SongData::analyticsName)
        .Field("m_loops", &SongData::loops)
        .Field("m_unlockedByDefault", &SongData::unlockedByDefault);
}

// Values are bound as they stand, with no check of the order of start and end at this point.
void AudienceRequestData::Describe(engine::Type<AudienceRequestData>& type) {
    type.Field("m_character", &AudienceRequestData::character)
        .Field("m_requestType", &AudienceRequestData::requestType)
        .Field("m_requestParams", &AudienceRequestData::requestParams)
        .Field("m_startSample", &AudienceRequestData::startSample)
        .Field("m_endSample", &AudienceRequestData::endSample);
}

// A zone stores where it starts but no end, so its extent cannot be read from this record alone.
void RequestScoreZone::Describe(engine::Type<RequestScoreZone>& type) {
    type.Field("m_start", &RequestScoreZone::start)
        .Field("m_color", &RequestScoreZone::color)
        .Field("m_score", &RequestScoreZone::score);
}

// The star thresholds are three single fields, not a list, so another star would need a new member
// and a new line here.
void LevelData::Describe(engine::Type<LevelData>& type) {
    type.Field("m_cutsceneName", &LevelData::m_cutsceneName)
        .Field("m_htpName", &LevelData::m_htpName)
        .Field("m_timeLimitSeconds", &LevelData::m_timeLimitSeconds)
        .Field("m_song", &LevelData::m_song)
        .Field("m_starThreshold1", &LevelData::m_starThreshold1)
        .Field("m_starThreshold2", &LevelData::m_starThreshold2)
        .Field("m_starThreshold3", &LevelData::m_starThreshold3)
        .Field("m_name", &LevelData::m_name)
        .Field("m_stage", &LevelData::m_stage)
        .Field("m_sprite", &LevelData::m_sprite)
        .Field("m_requestList", &LevelData::m_requestList);
}

// The type decides how the value is read. For example, EffectControl::Initialize takes an FX item
// whose value equals its own m_name as unlocking that effect.
void UnlockItem::Describe(engine::Type<UnlockItem>& type) {
    type.Field("m_unlockType", &UnlockItem::m_unlockType).Field("m_value", &UnlockItem::m_value);
}

// One entry ties a level to four sets of unlocks: the default one and one for each of the three
// stars.
void Unlock::Describe(engine::Type<Unlock>& type) {
    type.Field("m_level", &Unlock::m_level)
        .Field("m_default", &Unlock::m_default)
        .Field("m_star1", &Unlock::m_star1)
        .Field("m_star2", &Unlock::m_star2)
        .Field("m_star3", &Unlock::m_star3);
}

// The members belong to LevelProgression, but they are described under StoryProgression, the type
// that is registered.
void StoryProgression::Describe(engine::Type<StoryProgression>& type) {
    type.Field("m_levels", &LevelProgression::m_levels)
        .Field("m_freestyleLevel", &LevelProgression::m_freestyleLevel)
        .Field("m_endlessLevel", &LevelProgression::m_endlessLevel);
}

void Unlocks::Describe(engine::Type<Unlocks>& type) { type.Field("m_unlocks", &Unlocks::m_unlocks); }

// This has the same five field names as Unlock but is a separate type, so a stored name changed in
// one must be changed in the other by hand.
void UnlockData::Describe(engine::Type<UnlockData>& type) {
    type.Field("m_level", &UnlockData::m_level)
        .Field("m_default", &UnlockData::m_default)
        .Field("m_star1", &UnlockData::m_star1)
        .Field("m_star2", &UnlockData::m_star2)
        .Field("m_star3", &UnlockData::m_star3);
}

void UnlockCMSData::Describe(engine::Type<UnlockCMSData>& type) { type.Field("m_unlocks", &UnlockCMSData::m_unlocks); }

}  // namespace Dj
