/*
 * Turns a pause screen's buttons into flow events and its switch into the sound manager's mute
 * state. Resume and Quit share one latch that is not reset here, so a screen raises at most one of
 * the two events.
 */
#include "frameworks/stagekit/screens/PauseScreenBase.h"

#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/Profile.h"
#include "frameworks/stagekit/sound/MuteSetting.h"

namespace StageKit {

void PauseScreenBase::Init() {
    ScreenBase::Init();
    // The switch starts from the sound manager's state, not from one of its own.
    ShowMuted(QZV::SoundManager::Mute());
}

void PauseScreenBase::Resume() {
    if (!std::exchange(isLeaving, true)) Hub().eventFlow.Raise(FLOW_EVENT::PAUSE_RESUME_GAME);
}

void PauseScreenBase::Quit() {
    if (!std::exchange(isLeaving, true)) Hub().eventFlow.Raise(FLOW_EVENT::PAUSE_EXIT_GAME);
}

void PauseScreenBase::SetMuted(bool muted) {
    QZV::SoundManager::SetMute(muted);
    if (CurrentProfile().savesMuteOnToggle) MuteSetting::Save();
    ShowMuted(muted);
}

}  // namespace StageKit
