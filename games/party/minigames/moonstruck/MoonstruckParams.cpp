#include "games/party/minigames/moonstruck/MoonstruckParams.h"

#include "frameworks/pavo/app/AppResources.h"

namespace QEL::Moonstruck {
namespace {

/// Null when the document or its "settings" are missing: every value then reads as 0.
const engine::Json& Settings() { return Pavo::AppResources::GetJSONData(kConfigId)["settings"]; }

}  // namespace

void MoonstruckParams::Describe(engine::Type<MoonstruckParams>& type) {
    type.Field("scoreToAdd", &MoonstruckParams::scoreToAdd);
}

void MoonstruckParams::Load() { tuning = ReadTuning(Settings(), scoreToAdd); }

void MoonstruckAIParams::Describe(engine::Type<MoonstruckAIParams>&) {}

void MoonstruckAIParams::Load() { tuning = ReadBotTuning(Settings()); }

}  // namespace QEL::Moonstruck
