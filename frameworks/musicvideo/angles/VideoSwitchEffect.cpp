/*
 * Squashes an image along one axis and back with a looped tween, optionally fading it in step.
 * Scene events name the axis through the registered methods, while code passes it to Play.
 */
#include "frameworks/musicvideo/angles/VideoSwitchEffect.h"

#include "platform/ui/RawImage.h"

namespace MusicVideo {

using namespace engine;

void VideoSwitchEffect::Describe(Type<VideoSwitchEffect>& type) {
    using enum VideoSwitchEffects;
    type.Field("hasFade", &VideoSwitchEffect::hasFade)
        .Field("speed", &VideoSwitchEffect::speed)
        .Method("DoYScaleDownScaleUp",
                [](VideoSwitchEffect& self, RectTransform& target) { self.Play(DoYScaleDownScaleUp, target); })
        .Method("DoXScaleDownScaleUp",
                [](VideoSwitchEffect& self, RectTransform& target) { self.Play(DoXScaleDownScaleUp, target); });
}

void VideoSwitchEffect::Play(VideoSwitchEffects effect, RectTransform& target) {
    RawImage& image = target.RequireComponent<RawImage>();
    // The running tween belongs to this component, so a second target is refused too until the
    // first is finished.
    if (!transition.IsDone() || !image.enabled()) return;

    if (effect == VideoSwitchEffects::DoYScaleDownScaleUp) {
        transition = Tween::ScaleY(target.transform(), 0, speed);
    } else if (effect == VideoSwitchEffects::DoXScaleDownScaleUp) {
        transition = Tween::ScaleX(target.transform(), 0, speed);
    } else {
        // Leaves before the settings below, which would otherwise go to the previous tween.
        return;
    }
    // Two yoyo loops go to zero and back: a speed of 0.2 takes 0.4 seconds, and the fade keeps the
    // same length.
    transition.SetEase(Ease::OutExpo).SetLoops(2, LoopType::Yoyo);
    if (hasFade) Tween::Tint(image, Color::White.WithAlpha(0), speed).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

}  // namespace MusicVideo
