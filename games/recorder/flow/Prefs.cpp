#include "games/recorder/flow/Prefs.h"

#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

bool Prefs::IsClapperOn(bool byDefault) {
    return StoredSettings::Has(kClapperToggle) ? StoredSettings::GetString(kClapperToggle) == "true" : byDefault;
}

bool Prefs::MarkVisit(std::string_view key) {
    if (StoredSettings::Has(key)) return false;
    StoredSettings::SetInt(key, 1);
    return true;
}

void Prefs::DeleteAll() {
    for (const auto key : {kStartingVolume, kClapperToggle, kClapperVolume, kFirstRehearsal, kFirstReminder}) {
        StoredSettings::Delete(key);
    }
}

}  // namespace SigilIDCreator
