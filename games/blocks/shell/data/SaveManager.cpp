/*
 * Loads the save record and marks in it, one bit for each kind, which hazards and power-ups have
 * been registered. The constructor fills `m_data` through `m_saved`; the register methods change
 * only that copy, and it reaches the file when a caller runs `Save`.
 */
#include "games/blocks/shell/data/SaveManager.h"

#include "frameworks/pavo/app/SaveRecord.h"
#include "frameworks/pavo/util/Common.h"

void Plinkett::SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Field("highScore", &SaveObject::highScore)
        .Field("maxLevel", &SaveObject::maxLevel)
        .Field("maxLines", &SaveObject::maxLines)
        .Field("maxHazards", &SaveObject::maxHazards)
        .Field("isTutorialDone", &SaveObject::isTutorialDone)
        .Field("hazardsRegistered", &SaveObject::hazardsRegistered)
        .Field("powerUpsRegistered", &SaveObject::powerUpsRegistered)
        .Field("dataVersion", &SaveObject::dataVersion);
}

namespace Plinkett {
namespace {

using BlockBoard::HazardType;

using BlockBoard::Powerup;

bool HasBit(int bits, auto kind) {
    // A kind with a negative value has no bit: it reads as not registered, and `SetBit` ignores
    // it.
    return static_cast<int>(kind) >= 0 && Pavo::Common::GetBit(bits, static_cast<int>(kind));
}

void SetBit(int& bits, auto kind) {
    if (static_cast<int>(kind) >= 0) bits = Pavo::Common::SetBit(bits, static_cast<int>(kind), true);
}

}  // namespace

SaveManager::SaveManager()
    : m_saved(
          std::string(SAVE_FILE_NAME), DATA_VERSION, [] { return SaveObject{.dataVersion = DATA_VERSION}; },
          kSaveWarnings) {
    BecomeInstance();
    m_data = m_saved.Load();
}

// Assigned in place, so a reference from `data()` stays valid and sees the new values. Unsaved
// changes are lost.
void SaveManager::ResetData() { m_data = m_saved.Reset(); }

bool SaveManager::IsHazardRegistered(HazardType type) const { return HasBit(m_data.hazardsRegistered, type); }
void SaveManager::RegisterHazard(HazardType type) { SetBit(m_data.hazardsRegistered, type); }
bool SaveManager::IsPowerUpRegistered(Powerup pu) const { return HasBit(m_data.powerUpsRegistered, pu); }
void SaveManager::RegisterPowerUp(Powerup pu) { SetBit(m_data.powerUpsRegistered, pu); }

}  // namespace Plinkett
