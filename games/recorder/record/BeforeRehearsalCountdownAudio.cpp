/*
 * Speaks on each activation, and stores the first-visit flag on one that finds it unset.
 */
#include "games/recorder/record/BeforeRehearsalCountdownAudio.h"

#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

void BeforeRehearsalCountdownAudio::Describe(Type<BeforeRehearsalCountdownAudio>& type) {
    type.Method("DeletePrefs", &BeforeRehearsalCountdownAudio::DeletePrefs);
}

void BeforeRehearsalCountdownAudio::OnEnable() {
    SoundManager::Say(Vo::kLeadIn);
    // `MarkVisit` is true only when it has just written the flag, so later activations skip the
    // flush until the settings are deleted.
    if (Prefs::MarkVisit(Prefs::kFirstRehearsal)) StoredSettings::Flush();
}

}  // namespace SigilIDCreator
