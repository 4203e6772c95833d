#include "games/blocks/shell/data/SaveManager.h"

#include <fmt/format.h>
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/storage/SaveFile.h"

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
using Pavo::AppLog;

bool HasBit(int bits, auto kind) {
    return static_cast<int>(kind) >= 0 && Pavo::Common::GetBit(bits, static_cast<int>(kind));
}

void SetBit(int& bits, auto kind) {
    if (static_cast<int>(kind) >= 0) bits = Pavo::Common::SetBit(bits, static_cast<int>(kind), true);
}

}  // namespace

SaveManager::SaveManager() {
    BecomeInstance();
    const std::optional<SaveObject> saved = Load(SAVE_FILE_NAME);
    if (saved && saved->dataVersion == DATA_VERSION) {
        m_data = *saved;
        return;
    }
    // A save of another version may be one that a later build can read: it is kept, as a damaged one is.
    if (saved) {
        AppLog::Warn("Saved data out of date. Resetting.");
        engine::SaveFile::SetAside(SAVE_FILE_NAME,
                                   fmt::format("its data version is {}, not {}", saved->dataVersion, DATA_VERSION));
    }
    ResetData();
}

std::optional<SaveObject> SaveManager::Load(std::string_view fileName) {
    AppLog::Info("Loading save data");
    const engine::Saved<SaveObject> saved = engine::SaveFile::ReadBinary<SaveObject>(fileName);
    AppLog::WarnIf(saved.state == engine::SaveState::Damaged, "Saved data corrupted. Resetting.");
    return saved.record;
}

void SaveManager::Save(const SaveObject& data, std::string_view fileName) {
    AppLog::Info("Writing save data");
    engine::SaveFile::WriteBinary(fileName, data);
}

void SaveManager::ResetData() {
    m_data = {.dataVersion = DATA_VERSION};
    Save();
}

bool SaveManager::IsHazardRegistered(HazardType type) const { return HasBit(m_data.hazardsRegistered, type); }
void SaveManager::RegisterHazard(HazardType type) { SetBit(m_data.hazardsRegistered, type); }
bool SaveManager::IsPowerUpRegistered(Powerup pu) const { return HasBit(m_data.powerUpsRegistered, pu); }
void SaveManager::RegisterPowerUp(Powerup pu) { SetBit(m_data.powerUpsRegistered, pu); }

}  // namespace Plinkett
