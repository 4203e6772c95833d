/*
 * Drives the round announcement and a countdown that takes turns among several texts.
 * PulseCountdown moves on to the next text, and SetCountdown writes to the current one, so pulse
 * first and then set the number.
 */
#include "games/herosar/hud/TargetRangeRoundScreen.h"

#include "frameworks/common/TextLabels.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {
constexpr float kNumberStartScale = 10;
}

void TargetRangeRoundScreen::Describe(Type<TargetRangeRoundScreen>& type) {
    type.Field("roundBG", &TargetRangeRoundScreen::roundBG)
        .Field("roundText", &TargetRangeRoundScreen::roundText)
        .Field("countdownTexts", &TargetRangeRoundScreen::countdownTexts);
}

void TargetRangeRoundScreen::SetCountdown(const std::string& value) {
    Common::SetText(At(countdownTexts, curCountdownText), value);
}

void TargetRangeRoundScreen::PulseCountdown() {
    if (countdownTexts.empty()) return;
    FadeCountdown();
    // The index starts at -1, so the first pulse shows text 0. With two texts the order is then 1,
    // 0, 1.
    curCountdownText = (curCountdownText + 1) % static_cast<int>(countdownTexts.size());
    Text& number = *countdownTexts[curCountdownText];
    number.object().SetActive(true);
    FadeInScaleDownAnim(number.rect(), {}, kDefaultFadeScaleTime, kNumberStartScale);
}

void TargetRangeRoundScreen::FadeCountdown() {
    const Ref<Text> number = At(countdownTexts, curCountdownText);
    // The text is deactivated when its fade ends, and the callback holds its own reference because
    // the index will have moved on.
    if (number && number->object().activeSelf())
        FadeOutScaleDownAnim(number->rect(), {*number, [number] { number->object().SetActive(false); }});
}

// The index is kept, so the next pulse goes on from the following text.
void TargetRangeRoundScreen::HideAllCountdownText() {
    for (const Ref<Text>& number : countdownTexts) number->object().SetActive(false);
}

}  // namespace com::lantermoss::kestroar
