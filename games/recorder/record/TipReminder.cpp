/*
 * Waits on the tips button, then starts its animation and speaks a reminder. OnStart decides
 * whether to wait at all, and keeps the animator off until TellTip needs it.
 */
#include "games/recorder/record/TipReminder.h"

#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/record/RecordController.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

void TipReminder::Describe(Type<TipReminder>& type) {
    type.Field("timeToWait", &TipReminder::timeToWait)
        .Field("recordController", &TipReminder::recordController)
        .Method("TellTip", &TipReminder::TellTip)
        .Method("StopListening", &TipReminder::StopListening)
        .Method("DeletePrefs", &TipReminder::DeletePrefs);
}

void TipReminder::OnStart() {
    if (PlayerData::ComingFromResults()) return;
    RequireComponent<Animator>().SetEnabled(false);
    if (Prefs::MarkVisit(Prefs::kFirstReminder)) {
        StoredSettings::Flush();
    } else {
        StartRoutine(WaitingToRemind(timeToWait));
    }
}

Routine TipReminder::WaitingToRemind(float seconds) {
    co_await Seconds(seconds);
    // Both flags are read after the wait, so opening the tips at second 3 of 5, or calling
    // StopListening by then, still prevents the reminder.
    if (tipped || recordController->tipsHasBeenOpened) co_return;
    TellTip();
    tipped = true;
}

void TipReminder::TellTip() {
    RequireComponent<Animator>().SetEnabled(true);
    SoundManager::Say(Vo::kTipReminder);
}

}  // namespace SigilIDCreator
