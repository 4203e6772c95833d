/*
 * Cycles a prompt through a wait, a nudge and a rest, with one countdown shared by the three
 * phases. OnStart begins the wait, and OnUpdate then tests the phases in cycle order, moving on
 * when the time of the current one is used up. Enter sets phase and time together, so a countdown
 * never outlives its phase.
 */
#include "frameworks/musicvideo/menus/CallToAction.h"

#include "frameworks/musicvideo/menus/SpriteSets.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

using namespace engine;

void CallToAction::Describe(Type<CallToAction>& type) {
    type.Base<CopyComponent>()
        .Field("animBoolStr", &CallToAction::animBoolStr)
        .Field("nudgeCounter", &CallToAction::nudgeCounter)
        .Field("vanishCounter", &CallToAction::vanishCounter)
        .Field("resetCounter", &CallToAction::resetCounter)
        .Field("ctaPrefab", &CallToAction::ctaPrefab)
        .Field("childrenCTA", &CallToAction::childrenCTA)
        .Method("StopNudge", &CallToAction::StopNudge);
}

void CallToAction::OnStart() {
    Enter(Phase::Waiting, nudgeCounter);
    if (ctaPrefab) DressChildren();
}

// Sprite i goes to child i. Children beyond the number of sprites are left as they are, while too
// few children make at() throw.
void CallToAction::DressChildren() {
    const ImageSprite& set = ctaPrefab->RequireComponent<ImageSprite>();
    for (std::size_t i = 0; i < set.imageSprites.size(); ++i) {
        Image& image = childrenCTA.at(i)->RequireComponent<Image>();
        image.sprite = set.imageSprites[i];
        if (copy().tintsPrompts) image.color = set.imageColor;
        image.object().SetActive(true);
    }
}

// The frame that ends one phase also counts towards the next.
void CallToAction::OnUpdate() {
    if (RunsOut(Phase::Waiting)) {
        Enter(Phase::Nudging, vanishCounter);
        RequireComponent<Animator>().SetBool(animBoolStr, true);
    }
    if (RunsOut(Phase::Nudging)) {
        Enter(Phase::Resting, resetCounter);
        RequireComponent<Animator>().SetBool(animBoolStr, false);
        RequireComponent<Animator>().Play("Fade Out", 0, 0);
    }
    // The check for the wait has already run in this frame, so the new wait is first counted down
    // in the next one.
    if (RunsOut(Phase::Resting)) Enter(Phase::Waiting, nudgeCounter);
}

bool CallToAction::RunsOut(Phase counted) {
    if (phase != counted) return false;
    secondsLeft -= Time::Delta();
    return secondsLeft <= 0;
}

// The time is set, not added, so an overrun is dropped: a phase that ends at -0.02 does not
// shorten the next.
void CallToAction::Enter(Phase next, float seconds) {
    phase = next;
    secondsLeft = seconds;
}

}  // namespace MusicVideo
