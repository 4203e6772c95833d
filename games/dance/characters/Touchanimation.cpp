/*
 * Toggles a wave at a tap: the tap that starts it also plays an effect and a sound, and starts the
 * timer that ends it.
 */
#include "games/dance/characters/Touchanimation.h"

#include "games/dance/audio/AudioController.h"

namespace Tressol::Nivra::Interact {
namespace {
constexpr char WAVE[] = "Wave";
}

void Touchanimation::Describe(engine::Type<Touchanimation>& type) {
    type.Field("animator", &Touchanimation::animator)
        .Field("animationTime", &Touchanimation::animationTime)
        .Field("tapEffect", &Touchanimation::tapEffect)
        .Method("OnCharacterTapped", &Touchanimation::OnCharacterTapped);
}

void Touchanimation::OnCharacterTapped() {
    // Without this an old timer would cut a new wave short: with 3 seconds and taps at 0, 1 and 2,
    // the first timer would end the third tap's wave at 3 instead of 5.
    StopAllRoutines();
    SetWaving(!waving);
    if (!waving) return;
    if (tapEffect) tapEffect->Play();
    Audio::AudioController::Instance()->PlayAudioSubtle(Audio::SubtleConstants::PLAYERTAPPED);
    StartRoutine(WavingTimer());
}

void Touchanimation::SetWaving(bool on) {
    waving = on;
    animator->SetBool(WAVE, on);
}

engine::Routine Touchanimation::WavingTimer() {
    co_await engine::Seconds(animationTime);
    SetWaving(false);
}

}  // namespace Tressol::Nivra::Interact
