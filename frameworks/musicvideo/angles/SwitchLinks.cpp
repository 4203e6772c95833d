/*
 * Runs a row of exclusive link buttons and the hand that invites a first tap. A link that is
 * chosen asks the controller to let all links up, then presses itself down and raises its event.
 * The first such reset ends the prompting for good, since OnUpdate returns early from then on.
 */
#include "frameworks/musicvideo/angles/SwitchLinks.h"

#include "frameworks/musicvideo/Lists.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr int kPrompts = 3;
constexpr float kHandInSeconds = 0.4f;
constexpr float kHandOutSeconds = 0.25f;

}  // namespace

void SwitchLinkButton::Describe(Type<SwitchLinkButton>& type) {
    type.Base<RadioButton>()
        .Field("slbc", &SwitchLinkButton::slbc)
        .Field("OnClicked", &SwitchLinkButton::OnClicked)
        .Method("SwitchLink", &SwitchLinkButton::SwitchLink);
}

void SwitchLinkButton::SwitchLink() {
    if (IsDown()) return;
    // Must precede PressDown, because it lets this link up as well.
    slbc->ResetAll();
    PressDown();
    OnClicked.Raise();
    if (copy().popsChosenLink) PopUp();
}

void SwitchLinkButtonController::Describe(Type<SwitchLinkButtonController>& type) {
    using Self = SwitchLinkButtonController;
    type.Field("slbs", &Self::slbs)
        .Field("ctas", &Self::ctas)
        .Field("handCtas", &Self::handCtas)
        .Method("ResetAll", &Self::ResetAll)
        .Method("LinkChange", &Self::LinkChange)
        .Method("UpdateIndex", &Self::UpdateIndex);
}

void SwitchLinkButtonController::ResetAll() {
    for (const Ref<SwitchLinkButton>& link : slbs) link->Reset();
    if (std::exchange(firstTap, true)) return;
    for (const Ref<CallToAction>& prompt : ctas) {
        if (prompt) prompt->StopNudge();
    }
    // Hands are matched to prompts by count: with three prompts, a fourth hand would be left as it
    // is.
    for (const Ref<SceneObject>& each : handCtas | std::views::take(ctas.size())) each->SetActive(false);
}

// SwitchLink leaves index alone, so after a direct tap this counts on UpdateIndex. An empty row
// makes at() throw.
void SwitchLinkButtonController::LinkChange() {
    index = NextIndex(index, slbs.size());
    slbs.at(index)->SwitchLink();
}

void SwitchLinkButtonController::OnUpdate() {
    if (firstTap) return;
    const auto isNudging = [](const Ref<CallToAction>& prompt) { return prompt && prompt->nudging(); };
    // A missing prompt counts as not nudging, so fewer than three prompts never bring up the hand.
    const bool areAllNudging = std::ranges::count_if(ctas | std::views::take(kPrompts), isNudging) == kPrompts;
    // Goes on only when the state flips, so a fade is not restarted in each frame.
    if (std::exchange(allNudge, areAllNudging) == areAllNudging) return;
    // Drawn from 0 to 2, and only on the way in, so that the fade out reaches the same hand.
    if (allNudge) hand = Random::Range(0, kPrompts);
    FadeHand();
}

void SwitchLinkButtonController::FadeHand() {
    if (!HasIndex(handCtas, hand)) return;
    Image& image = handCtas[hand]->RequireComponent<Image>();
    // Stops a fade still under way, which would otherwise compete with the new one.
    Tween::KillAll(image);
    Tween::Fade(image, allNudge ? 1 : 0, allNudge ? kHandInSeconds : kHandOutSeconds).SetEase(Ease::Linear);
    if (allNudge) handCtas[hand]->SetActive(true);
}

}  // namespace MusicVideo
