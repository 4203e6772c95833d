/*
 * Holds three independent effects: a fade that runs frame by frame, an alpha set at creation, and
 * tweens played backwards. Fader starts when something sets its flag, and clears that flag itself
 * at the end.
 */
#include "frameworks/musicvideo/menus/Fades.h"

#include "container/Debug.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

using namespace engine;

void Fader::Describe(Type<Fader>& type) {
    type.Field("fadeOut", &Fader::fadeOut).Field("fadeOutRate", &Fader::fadeOutRate);
}

void Fader::OnCreate() { RequireComponent<Image>().SetEnabled(true); }

void Fader::OnUpdate() {
    if (!fadeOut) return;
    RequireComponent<Image>().SetEnabled(true);
    CanvasGroup& group = RequireComponent<CanvasGroup>();
    // Clamped so that the fade ends at exactly 0. At the default rate of 1.2, a group at alpha 1
    // takes about 0.83 seconds.
    group.alpha = std::max(group.alpha - fadeOutRate * Time::Delta(), 0.f);
    if (group.alpha > 0) return;
    fadeOut = false;
    // Nothing here clears this again, so fadedOut() stays true after the first fade.
    hasFaded = true;
    group.interactable = group.blocksRaycasts = false;
}

void Opacity::Describe(Type<Opacity>& type) { type.Field("alpha", &Opacity::alpha); }

void Opacity::OnCreate() { RequireComponent<Image>().SetAlpha(alpha); }

void ReverseTween::Describe(Type<ReverseTween>& type) {
    type.Field("tweenAnimations", &ReverseTween::tweenAnimations)
        .Alias("skelvaAnimations", "tweenAnimations")
        .Field("onComplete", &ReverseTween::onComplete)
        .Field("OnCompleted", &ReverseTween::OnCompleted)
        .Method("Reverse", &ReverseTween::Reverse)
        .Method("Completed", &ReverseTween::Completed);
}

// onComplete is the flag and OnCompleted the event. With the flag set, three tweens lead to three
// calls of Completed.
void ReverseTween::Reverse() {
    for (const Ref<TweenAnimation>& animation : tweenAnimations) {
        animation->PlayBackwards();
        if (onComplete) animation->tween().OnRewind({this, &ReverseTween::Completed});
    }
}

void ReverseTween::Completed() {
    Debug::Log("invoked.");
    OnCompleted.Raise();
}

}  // namespace MusicVideo
