/*
 * Copies the mute switch between the sound manager and the stored integer under the current
 * profile's `muteKey`, so loading and saving depend on that profile.
 */
#include "frameworks/stagekit/sound/MuteSetting.h"

#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/stagekit/Profile.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace StageKit {

// Any number but 0 counts as muted; `Save` writes 1 or 0.
void MuteSetting::Load() { QZV::SoundManager::SetMute(engine::StoredSettings::GetInt(CurrentProfile().muteKey) != 0); }

void MuteSetting::Save() {
    engine::StoredSettings::SetInt(CurrentProfile().muteKey, QZV::SoundManager::Mute() ? 1 : 0);
    engine::StoredSettings::Flush();
}

void MuteSetting::Declare(std::string_view muteKey) {
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Number, .name = std::string(muteKey)});
}

}  // namespace StageKit
