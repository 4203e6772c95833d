/*
 * Starts an effect at scene start when playOnStart is set, and gives Pulsing its endless scale
 * tween, which StopAnimation ends by returning to the scale that OnStart recorded.
 */
#include "games/dance/tour/UIHighlightingEffect.h"

#include "platform/tween/Tween.h"

namespace Tressol::Nivra::UI {

using engine::Tween;

void UIHighlightingEffect::Describe(engine::Type<UIHighlightingEffect>& type) {
    type.Field("playOnStart", &UIHighlightingEffect::playOnStart)
        .Method("StartAnimation", &UIHighlightingEffect::StartAnimation)
        .Method("StopAnimation", &UIHighlightingEffect::StopAnimation);
}

void UIHighlightingEffect::OnStart() {
    if (playOnStart) StartAnimation();
}

void Pulsing::Describe(engine::Type<Pulsing>& type) {
    type.Base<UIHighlightingEffect>().Field("endScale", &Pulsing::endScale).Field("duration", &Pulsing::duration);
}

void Pulsing::OnStart() {
    UIHighlightingEffect::OnStart();
    initialScale = transform().localScale();
}

void Pulsing::StartAnimation() {
    // Yoyo runs every second loop backwards, so duration is one way: at 1 second, growth and
    // return take 2.
    Tween::Scale(transform(), endScale, duration).SetLoops(Tween::kForever, engine::LoopType::Yoyo);
}

void Pulsing::StopAnimation() {
    // The tweens go first, or the next tween step would overwrite the restored scale.
    Tween::KillAll(transform());
    transform().SetLocalScale(initialScale);
}

}  // namespace Tressol::Nivra::UI
