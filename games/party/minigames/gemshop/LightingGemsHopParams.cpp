/*
 * Fills the game's and the bots' tuning from one shared "settings" object. Times are stored there
 * as whole hundredths of a second and turned into seconds here, while points and the percentage
 * are taken as they are.
 */
#include "games/party/minigames/gemshop/LightingGemsHopParams.h"

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/util/Common.h"

namespace QEL::GemsHop {
namespace {

/// Null when the document or its "settings" are missing: every value then reads as 0.
const engine::Json& Settings() { return Pavo::AppResources::GetJSONData(kConfigId)["settings"]; }

// The cast comes before the division, so fractions survive: 35 gives 0.35, where whole numbers
// would give 0.
float Hundredths(std::string_view key) { return static_cast<float>(Pavo::Common::GetInt(Settings(), key)) / 100; }

}  // namespace

void LightingGemsHopParams::Describe(engine::Type<LightingGemsHopParams>&) {}

void LightingGemsHopParams::Load() {
    totalTime = Hundredths("GAME_TOTAL_TIME");
    timeToCreateLightning = {.first = Hundredths("GAME_TIME_TO_CREATE_LIGHTNINGS_1"),
                             .second = Hundredths("GAME_TIME_TO_CREATE_LIGHTNINGS_2"),
                             .last = Hundredths("GAME_TIME_TO_CREATE_LIGHTNINGS_3")};
    stunTime = Hundredths("PLAYER_STUN_TIME");
    timeToChangeArrow = Hundredths("PLAYER_TIME_TO_CHANGE_DIRECTION");
    scoreToAdd = Pavo::Common::GetInt(Settings(), "PLAYER_SCORE_TO_ADD");
    // This replaces the member's initial 1.5 in every case, also with 0 when the settings are
    // missing.
    maxTimeOnAPlatform = Hundredths("PLAYER_MAX_TIME_ON_A_PLATFORM");
}

void LightingGemsHopAIParams::Describe(engine::Type<LightingGemsHopAIParams>&) {}

void LightingGemsHopAIParams::Load() {
    chanceToPush = Pavo::Common::GetInt(Settings(), "AI_CHANCE_TO_PUSH");
    minSearchTime = Hundredths("AI_MIN_SEARCH_TIME");
    maxSearchTime = Hundredths("AI_MAX_SEARCH_TIME");
}

}  // namespace QEL::GemsHop
