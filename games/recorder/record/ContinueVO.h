#pragma once

#include "games/recorder/capture/ScreenRecorderController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Speaks whenever the rehearsal activates it: first about the music slider, and then about going on to record.
class ContinueVO final : public engine::Component {
public:
    static void Describe(engine::Type<ContinueVO>& type);

    void PlayMusicVolumeTipVO(int audioNum);
    void PlayRecordReminderVO(int audioNum);

    engine::Ref<ScreenRecorderController> screenRecorderController;
    engine::Ref<engine::Animator> skipButtonAnimator;
    engine::Ref<engine::Animator> musicSliderAnimator;

private:
    void OnCreate() override;
    void OnEnable() override;

    int ReminderFor(int turn);

    bool lastAudioToggle = false;
};

}  // namespace SigilIDCreator
