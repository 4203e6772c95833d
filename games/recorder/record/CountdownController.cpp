/*
 * Takes each frame's time off `timeLeft` and shows the rest as a number and a ring. A pause only
 * skips that subtraction, so `Play` goes on from the same moment. The half-way callback is raised
 * once at most; the end raises the other callback and then destroys the object.
 */
#include "games/recorder/record/CountdownController.h"

#include <cmath>
#include <utility>

#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"

namespace SigilIDCreator {

using namespace engine;

void CountdownController::Describe(Type<CountdownController>& type) {
    type.Field("label", &CountdownController::label)
        .Field("bar", &CountdownController::bar)
        .Field("topLine", &CountdownController::topLine)
        .Field("spot", &CountdownController::spot)
        .Field("timerAmount", &CountdownController::timerAmount)
        .Field("ringValue", &CountdownController::ringValue)
        .Field("halfWayCallback", &CountdownController::halfWayCallback)
        .Field("completeCallback", &CountdownController::completeCallback)
        .Method("Pause", &CountdownController::Pause)
        .Method("Play", &CountdownController::Play)
        .Method("ValueChange", &CountdownController::ValueChange);
}

void CountdownController::OnStart() {
    SetMarksShown(true);
    // Read once, so a later change of `timerAmount` moves the half-way mark but not the time left.
    timeLeft = static_cast<float>(timerAmount);
}

void CountdownController::OnUpdate() {
    if (complete || isPaused) return;
    timeLeft -= Time::Delta();
    // Tested before the half, so a frame long enough to pass both raises only `completeCallback`.
    if (timeLeft <= 0) return Complete();
    const bool isPastHalf = timeLeft <= static_cast<float>(timerAmount) / 2;
    // `exchange` must stay last: it sets the flag, and may do so only when the callback is really
    // raised. With 10 seconds, that is the first frame with 5 or less left.
    if (isPastHalf && !halfWayCallback.IsEmpty() && !std::exchange(didHalfWay, true)) halfWayCallback.Raise();
    ShowTimeLeft();
}

void CountdownController::ShowTimeLeft() {
    // The fraction left of the current second. At 3.25 the ring is 0.25, the spot stands at 90
    // degrees and the label, rounded up, says 4.
    ringValue = timeLeft - std::floor(timeLeft);
    ValueChange(ringValue);
    label->text = std::to_string(Math::CeilToInt(timeLeft));
    // Ticks only when the label changes. `textValue` starts empty, so the first number ticks too,
    // while the "0" of `Complete` does not pass through here.
    if (std::exchange(textValue, label->text) != label->text) SoundManager::PlaySingleSFX(Sfx::kTick);
}

void CountdownController::Complete() {
    // Keeps `OnUpdate` from counting on, should it run again before the object is gone.
    complete = true;
    ValueChange(0);
    label->text = "0";
    SetMarksShown(false);
    completeCallback.Raise();
    Destroy(object());
}

void CountdownController::ValueChange(float value) {
    bar->fillAmount = value;
    spot->transform().SetLocalEulerAngles({0, 0, value * 360});
}

void CountdownController::SetMarksShown(bool shown) {
    spot->transform().object().SetActive(shown);
    topLine->object().SetActive(shown);
}

}  // namespace SigilIDCreator
