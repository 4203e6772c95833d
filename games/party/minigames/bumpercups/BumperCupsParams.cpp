#include "games/party/minigames/bumpercups/BumperCupsParams.h"

#include "frameworks/pavo/app/AppResources.h"

namespace QEL::BumperCups {
namespace {

/// Null when the document or its "settings" are missing: every value then reads as 0.
const engine::Json& Settings() { return Pavo::AppResources::GetJSONData(kConfigId)["settings"]; }

}  // namespace

void BumperCupsParams::Describe(engine::Type<BumperCupsParams>&) {}

void BumperCupsParams::Load() { tuning = ReadTuning(Settings()); }

void BumperCupsAIParams::Describe(engine::Type<BumperCupsAIParams>&) {}

void BumperCupsAIParams::Load() { tuning = ReadBotTuning(Settings()); }

}  // namespace QEL::BumperCups
