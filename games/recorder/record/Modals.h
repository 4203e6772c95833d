#pragma once

#include "games/recorder/record/CountdownController.h"
#include "games/recorder/record/RecordController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"

namespace SigilIDCreator {

/// Holds the rehearsal still behind a panel. Whatever it does not find in the scene, it skips.
struct RehearsalPause {
    void Begin();
    void End() const;

    engine::Ref<RecordController> recordController;
    engine::Ref<engine::Animator> rehearsalSequenceAnimator;
    engine::Ref<CountdownController> rehearsalCountdownController;
};

/// The tips panel, made anew for each opening.
class TipsModal final : public engine::Component {
public:
    static void Describe(engine::Type<TipsModal>& type);

    void CloseModal();

private:
    void OnStart() override { pause.Begin(); }

    RehearsalPause pause;
};

/// The settings panel, which stays in the scene. Only its first opening pauses the rehearsal.
class SettingsModal final : public engine::Component {
public:
    static void Describe(engine::Type<SettingsModal>& type);

    void Open();
    void CloseModal();

    engine::Ref<engine::TweenAnimation> fadeTween, moveTween;

private:
    void OnEnable() override;
    void OnStart() override;

    RehearsalPause pause;
};

/// Asks for the device's sound to be turned up, before the record screen begins.
class VolumeModal final : public engine::Component {
public:
    static void Describe(engine::Type<VolumeModal>& type);

    void CloseModal();

    engine::Ref<RecordController> recordController;

private:
    void OnStart() override;
};

}  // namespace SigilIDCreator
