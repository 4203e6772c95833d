/*
 * Builds fades, slides and scalings for screen items, fits pictures into their rectangles and
 * reports analytics. The fades and slides put an item in its start state at once and return the
 * tween or sequence, so the caller can chain on it or wait by callback. FadeableOf picks what
 * SetAlpha, Reveal and the fades act on, so they agree on the same component.
 */
#include "games/herosar/session/SharedUtilities.h"

#include <utility>

#include "container/Debug.h"
#include "container/Platform.h"
#include "games/herosar/session/StringConst.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace SharedUtilities {
namespace {

// A full pulse, down and up, takes twice this: one second.
constexpr float kPulseHalfTime = 0.5f;

Ref<Component> FadeableOf(const SceneObject& item) {
    // A group on the item itself comes first, since its alpha covers everything under it.
    // Otherwise a single Graphic fades, and the item's other graphics keep their alpha.
    if (const Ref<CanvasGroup> group = item.GetComponent<CanvasGroup>()) return group;
    return item.GetComponentInChildren<Graphic>();
}

Tween FadeCoreAnim(SceneObject& item, float time, float startAlpha, float endAlpha) {
    const Ref<Component> fadeable = FadeableOf(item);
    // The empty tween tells the caller that nothing will fade; FadeOutAndHide tests for it.
    if (!fadeable) return {};
    SetAlpha(item, startAlpha);
    return Tween::Fade(*fadeable, endAlpha, time).SetEase(Ease::OutCubic);
}

// The fade is inserted at 0 and so runs beside the scaling, not after it. Both last `time`, so the
// callback comes when both are done.
Sequence FadeScaleDownCoreAnim(RectTransform& itemRT, Callback<> callback, float time, float startScale, float endScale,
                               float startAlpha, float endAlpha) {
    itemRT.transform().SetLocalScale(Vec3::One * startScale);
    // The object owns it, not the rectangle, so that a press on a button does not leave it half faded.
    return Sequence::Make(itemRT.object())
        .Append(Tween::Scale(itemRT.transform(), endScale, time).SetEase(Ease::OutCubic))
        .Insert(0, FadeCoreAnim(itemRT.object(), time, startAlpha, endAlpha))
        .AppendCallback(std::move(callback));
}

Tween ButtonPressCoreAnim(RectTransform& buttonRT, Callback<> callback, float scaleValue, Ease ease) {
    return Tween::Scale(buttonRT.transform(), scaleValue, kDefaultButtonScaleTime)
        .SetEase(ease)
        .OnComplete(std::move(callback));
}

}  // namespace

void DoAnalytics(const std::string& cat, const std::string& value) {
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({StringConst::Analytics::GameName, cat, value});
}

std::string SkeelToAnalyticsString(SkeelPick pick) {
    switch (pick) {
        case SkeelPick::KESTRO: return StringConst::Analytics::CharKestro;
        case SkeelPick::WYNDE: return StringConst::Analytics::CharWynde;
        case SkeelPick::RUVIK: return StringConst::Analytics::CharRuvik;
        default: return {};
    }
}

// Assumes an upright display, with the shorter side as its width. At 800 by 1000, an image of
// aspect 2 is wider than the display and gives 800 by 400; one of aspect 0.5 gives 500 by 1000.
// Neither height may be 0.
Vec2 GetDisplayDeltaRatio(Vec2 displaySize, Vec2 imageSize) {
    const float aspect = imageSize.x / imageSize.y;
    const auto [shorter, longer] = std::minmax(displaySize.x, displaySize.y);
    return displaySize.x / displaySize.y < aspect ? Vec2{shorter, shorter / aspect} : Vec2{longer * aspect, longer};
}

void FitTextureInRawImage(RawImage& rawImage, Ref<Texture> texture) {
    if (!texture) return Debug::LogWarning("FitTextureInRawImage given null texture");
    // Fitting the same picture to its own fitted rectangle would change its size every time.
    if (std::exchange(rawImage.texture, texture) == texture) return;
    rawImage.rect().SetSize(GetDisplayDeltaRatio(rawImage.rect().size(), texture->size()));
}

void SetAlpha(SceneObject& item, float alpha) {
    const Ref<Component> fadeable = FadeableOf(item);
    if (const auto group = fadeable.As<CanvasGroup>()) group->alpha = alpha;
    if (const auto graphic = fadeable.As<Graphic>()) graphic->SetAlpha(alpha);
}

Tween FadeInAnim(SceneObject& item, Callback<> callback, float time) {
    return FadeCoreAnim(item, time, 0, 1).OnComplete(std::move(callback));
}

Tween FadeOutAnim(SceneObject& item, Callback<> callback, float time) {
    return FadeCoreAnim(item, time, 1, 0).OnComplete(std::move(callback));
}

void FadeOutAndHide(SceneObject& item, float time) {
    // With nothing to fade no callback will come, so the item is hidden at once.
    if (!FadeOutAnim(item, {item, [&item] { item.SetActive(false); }}, time)) item.SetActive(false);
}

void Reveal(SceneObject& item, float alpha) {
    item.SetActive(true);
    // A fade still running would go on to overwrite the alpha set below.
    if (const Ref<Component> fadeable = FadeableOf(item)) Tween::KillAll(*fadeable);
    SetAlpha(item, alpha);
}

Tween SlideAnim(RectTransform& itemRT, Vec2 startOffset, Vec2 endOffset, Callback<> callback, float time) {
    // Both offsets count from where the item is now. From y 100, a start offset of -300 and an end
    // offset of 0 make it jump to -200 and slide back to 100. After any other end offset, the next
    // slide counts from the new place.
    const Vec2 home = itemRT.anchoredPosition();
    itemRT.SetAnchoredPosition(home + startOffset);
    return Tween::AnchoredMove(itemRT, home + endOffset, time).SetEase(Ease::OutCubic).OnComplete(std::move(callback));
}

Sequence FadeInScaleDownAnim(RectTransform& itemRT, Callback<> callback, float time, float startScale, float endScale) {
    return FadeScaleDownCoreAnim(itemRT, std::move(callback), time, startScale, endScale, 0, 1);
}

Sequence FadeOutScaleDownAnim(RectTransform& itemRT, Callback<> callback, float time, float startScale, float endScale,
                              float startAlpha) {
    // startAlpha lets an item that is already half faded go on from there and not jump to full
    // first.
    return FadeScaleDownCoreAnim(itemRT, std::move(callback), time, startScale, endScale, startAlpha, 0);
}

Tween ButtonPressDownAnim(RectTransform& buttonRT, Callback<> callback, float scaleValue) {
    return ButtonPressCoreAnim(buttonRT, std::move(callback), scaleValue, Ease::OutCubic);
}

Tween ButtonPressUpAnim(RectTransform& buttonRT, Callback<> callback, float scaleValue) {
    // OutBack overshoots scaleValue a little and settles back to it, which gives the release a
    // spring.
    return ButtonPressCoreAnim(buttonRT, std::move(callback), scaleValue, Ease::OutBack);
}

Sequence ButtonPressSequence(RectTransform& buttonRT, Callback<> callback, float scaleDown, float scaleUp) {
    return Sequence::Make(buttonRT.object())
        .Append(ButtonPressDownAnim(buttonRT, {}, scaleDown))
        .Append(ButtonPressUpAnim(buttonRT, {}, scaleUp))
        .AppendCallback(std::move(callback));
}

Sequence ButtonPulseSequence(RectTransform& buttonRT, float scaleDown, float scaleUp) {
    // Loops until something stops it, so it has no end to report.
    return Sequence::Make(buttonRT.object())
        .Append(Tween::Scale(buttonRT.transform(), scaleDown, kPulseHalfTime).SetEase(Ease::InOutSine))
        .Append(Tween::Scale(buttonRT.transform(), scaleUp, kPulseHalfTime).SetEase(Ease::InOutSine))
        .SetLoops(Tween::kForever);
}

}  // namespace SharedUtilities

void LantermoUtilities::SetLayerRecursive(SceneObject& obj, int layer) {
    for (const Ref<SceneObject>& part : Descendants(obj)) part->SetLayer(layer);
}

}  // namespace com::lantermoss::kestroar
