/*
 * Listens to the clapper's events and turns a double clap into the next step of the record screen,
 * chosen by the record controller's current state. Both handlers ask IsListening first, because
 * they stay subscribed while the prompt is hidden.
 */
#include "games/recorder/clap/ClapperStarter.h"

#include "container/Debug.h"
#include "games/recorder/flow/GameManager.h"
#include "games/recorder/record/RecordController.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"

namespace SigilIDCreator {

using namespace engine;

void ClapperStarter::Describe(Type<ClapperStarter>& type) {
    type.Field("clapper", &ClapperStarter::clapper)
        .Field("clapAnimator", &ClapperStarter::clapAnimator)
        .Field("recordController", &ClapperStarter::recordController)
        .Method("Show", &ClapperStarter::Show);
}

void ClapperStarter::OnStart() {
    clapper->OnClap.Add(this, &ClapperStarter::ClapListener);
    clapper->OnClapGroup.Add(this, &ClapperStarter::ClapGroupListener);
}

void ClapperStarter::Show() {
    Debug::Log("ClapperStarter > Start()");
    SoundManager::Say(Vo::kLeadIn);
}

// Open settings mute the prompt, so claps made to test the microphone there start nothing here.
bool ClapperStarter::IsListening() const { return !GameManager::instance()->isSettingsOpened && object().activeSelf(); }

void ClapperStarter::ClapListener(int) {
    if (IsListening()) Debug::Log("CLAP HEARD from ClapperStarter!");
}

void ClapperStarter::ClapGroupListener(int numOfClaps) {
    // The size must match exactly: a group of three claps is ignored, as is a single one.
    if (!IsListening() || numOfClaps != Clapper::kDoubleClap) return;
    Debug::Log("2 CLAPS HEARD from ClapperStarter!");
    // In states other than the two below, a double clap has no effect.
    const RecordState state = recordController->GetCurrentState();
    if (state == RecordState::Ready) {
        recordController->ShowRecordCountdown();
    } else if (state == RecordState::Rehearsal) {
        recordController->StartRehearsal();
        SoundManager::Say(Vo::kRehearsalStarts);
    }
}

}  // namespace SigilIDCreator
