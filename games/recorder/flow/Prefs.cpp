#include "games/recorder/flow/Prefs.h"

#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

bool Prefs::IsClapperOn(bool byDefault) {
    if (!StoredSettings::Has(kClapperToggle)) return byDefault;
    const std::string stored = StoredSettings::GetString(kClapperToggle);
    if (stored == "true" || stored == "false") return stored == "true";
    // The next toggle would write over it.
    StoredSettings::SetAside(kClapperToggle, "it is neither \"true\" nor \"false\"");
    return byDefault;
}

void Prefs::DeclareStoredRecords() {
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = std::string(kClapperToggle)});
    for (const auto key : {kStartingVolume, kClapperVolume, kFirstRehearsal, kFirstReminder})
        StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = std::string(key)});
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
