/*
 * Picks a spoken prompt by counting activations, and animates the control that goes with it. The
 * count is held per launch but set to 0 whenever a component is created, so the order of prompts
 * starts over with it. Activations during a recording say nothing and are not counted.
 */
#include "games/recorder/record/ContinueVO.h"

#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/core/PerLaunch.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
PerLaunch<int> count;  ///< Of the prompts since the newest `ContinueVO` was made.
}

void ContinueVO::Describe(Type<ContinueVO>& type) {
    type.Field("screenRecorderController", &ContinueVO::screenRecorderController)
        .Field("skipButtonAnimator", &ContinueVO::skipButtonAnimator)
        .Field("musicSliderAnimator", &ContinueVO::musicSliderAnimator)
        .Method("PlayMusicVolumeTipVO", &ContinueVO::PlayMusicVolumeTipVO)
        .Method("PlayRecordReminderVO", &ContinueVO::PlayRecordReminderVO);
}

void ContinueVO::OnCreate() { *count = 0; }

void ContinueVO::OnEnable() {
    if (screenRecorderController->IsRecording()) return;
    // The count before it is raised: the first prompt is turn 0, and `ReminderFor` sees turns from
    // 1 up.
    const int turn = (*count)++;
    if (turn == 0) return PlayMusicVolumeTipVO(Vo::kMusicVolumeTip);
    PlayRecordReminderVO(ReminderFor(turn));
}

// Turns 1 to 4 give A, B, C, A, and from turn 5 on B and C alternate. Turn 3 flips the toggle to
// true for C, and turn 5 flips it back for B. Each call may flip it, so call this once a turn.
int ContinueVO::ReminderFor(int turn) {
    if (turn == 1 || turn == 4) return Vo::kContinueA;
    if (turn == 2) return Vo::kContinueB;
    lastAudioToggle = !lastAudioToggle;
    return lastAudioToggle ? Vo::kContinueC : Vo::kContinueB;
}

void ContinueVO::PlayMusicVolumeTipVO(int audioNum) {
    // Without a sound manager the slider is not animated either.
    if (!SoundManager::instance()) return;
    SoundManager::Say(audioNum);
    musicSliderAnimator->SetTrigger("scale");
}

void ContinueVO::PlayRecordReminderVO(int audioNum) {
    if (!SoundManager::instance()) return;
    SoundManager::Say(audioNum);
    skipButtonAnimator->SetTrigger("wiggle");
}

}  // namespace SigilIDCreator
