/*
 * Zooms and fades a franchise tile: a flag says which fade is running, and UpdateAlpha steps the
 * image's alpha until it clears that flag. OnUpdate drives both fades, and FadeUp's tween steps
 * its own fade as well. Reset drops whatever is running and restores full size and opacity.
 */
#include "games/colouring/selection/PropertyAnimator.h"

#include "platform/tween/Tween.h"

using namespace engine;

namespace {
constexpr float kAlphaStep = 0.048f;
constexpr float kZoomSeconds = 0.7f;
constexpr float kFadeUpSeconds = 0.2f;
}  // namespace

void PropertyAnimator::Describe(Type<PropertyAnimator>& type) {
    type.Field("alpha", &PropertyAnimator::alpha)
        .Method("ZoomFade", &PropertyAnimator::ZoomFade)
        .Method("FadeUp", &PropertyAnimator::FadeUp)
        .Method("SetAlphaToZero", &PropertyAnimator::SetAlphaToZero)
        .Method("UpdateAlpha", &PropertyAnimator::UpdateAlpha)
        .Method("Reset", &PropertyAnimator::Reset);
}

void PropertyAnimator::SetImageAlpha(float value) {
    if (const Ref<Image> image = GetComponent<Image>()) image->color.a = value;
}

void PropertyAnimator::ZoomFade(const std::string& direction) {
    isFadingDown = true;
    alpha = 1;
    if (direction == "up")
        Tween::Scale(transform(), Vec3{2, 2, 2}, kZoomSeconds);
    else if (direction == "down")
        Tween::Scale(transform(), Vec3{0.01f, 0.01f, 0.01f}, kZoomSeconds);
}

void PropertyAnimator::FadeUp() {
    isFadingUp = true;
    // Sets the field alone: the image keeps its old alpha until the first step, so a caller that
    // wants no flash calls SetAlphaToZero first.
    alpha = 0;
    Tween::Between(*this, 0.f, 1.f, kFadeUpSeconds, [this](float) { UpdateAlpha(); });
}

void PropertyAnimator::SetAlphaToZero() { SetImageAlpha(0); }

void PropertyAnimator::UpdateAlpha() {
    // Fading down goes first when both flags are set, and the fade up then rises from the 0 it
    // leaves.
    if (isFadingDown) {
        alpha -= kAlphaStep;
        if (alpha <= 0) {
            isFadingDown = false;
            alpha = 0;
        }
    } else if (isFadingUp) {
        alpha += kAlphaStep;
        if (alpha >= 1) {
            isFadingUp = false;
            alpha = 1;
        }
    } else {
        return;
    }
    SetImageAlpha(alpha);
}

void PropertyAnimator::OnUpdate() {
    if (isFadingDown || isFadingUp) UpdateAlpha();
}

void PropertyAnimator::Reset() {
    Tween::KillAll(transform());
    // With both flags clear, a late UpdateAlpha call returns before it touches the image.
    isFadingDown = isFadingUp = false;
    transform().SetLocalScale({1, 1, 1});
    SetImageAlpha(1);
}

namespace VelmoraColoring {

void PageSelectionItem::Describe(Type<PageSelectionItem>& type) {
    type.Field("page", &PageSelectionItem::page).Field("analyticsIP", &PageSelectionItem::analyticsIP);
}

void PropertySelectButton::Describe(Type<PropertySelectButton>& type) {
    type.Field("propertyName", &PropertySelectButton::propertyName);
}

void PropertyBGStillImage::Describe(Type<PropertyBGStillImage>& type) {
    type.Field("backgroundImage", &PropertyBGStillImage::backgroundImage);
}

}  // namespace VelmoraColoring
