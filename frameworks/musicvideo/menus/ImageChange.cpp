/*
 * Steps an image through a list of sprites, and lets an animation pick sprites by number. Both
 * components append the sprites of an ImageCreator's set to their own list before they use it.
 * ImageChange then moves its index on at each call and adds a pop and a fade, and the settings
 * from copy() decide when the list is filled and how the pop moves.
 */
#include "frameworks/musicvideo/menus/ImageChange.h"

#include "frameworks/musicvideo/Lists.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kPopStart = 0.97f;
constexpr float kScaledUpStart = 1.47f;
constexpr float kScaledUp = 1.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kFadeStart = 0.25f;

}  // namespace

void ImageChange::Describe(Type<ImageChange>& type) {
    type.Base<CopyComponent>()
        .Field("targetImageCreator", &ImageChange::targetImageCreator)
        .Field("imageSprites", &ImageChange::imageSprites)
        .Field("imageIndex", &ImageChange::imageIndex)
        .Field("fadeEffect", &ImageChange::fadeEffect)
        .Field("hasTarget", &ImageChange::hasTarget)
        .Field("target", &ImageChange::target)
        .Field("scaleX", &ImageChange::scaleX)
        .Field("scaleY", &ImageChange::scaleY)
        .Field("startScale", &ImageChange::startScale)
        .Field("targetScale", &ImageChange::targetScale)
        .Field("scaledUp", &ImageChange::scaledUp)
        .Field("scaleDownTo", &ImageChange::scaleDownTo)
        .Method("ChangeImageSprite", &ImageChange::ChangeImageSprite)
        .Method("SetImageSprite", &ImageChange::SetImageSprite)
        .Method("UpdateImageIndex", &ImageChange::UpdateImageIndex);
}

// This and OnStart test the same setting in opposite ways, so just one of them fills the list and
// no sprite is added twice.
void ImageChange::OnCreate() {
    if (copy().readsSpritesAtCreation) TakeSprites();
}

void ImageChange::OnStart() {
    if (!copy().readsSpritesAtCreation) TakeSprites();
}

// Entries from the scene keep their places in front: after two of them, the set's first sprite has
// index 2.
void ImageChange::TakeSprites() {
    std::ranges::copy(targetImageCreator->GetImageSprites(), std::back_inserter(imageSprites));
}

void ImageChange::ChangeImageSprite() {
    if (imageSprites.empty()) return;
    // UpdateImageIndex stores one less than the index it is given, and -1 for the first sprite, to
    // allow for this step.
    imageIndex = NextIndex(imageIndex, imageSprites.size());
    // The index has moved on, but the old sprite stays in place, merely transparent. With target
    // 2, a step to index 1 ends here.
    if (hasTarget && imageIndex != target) {
        fade.Kill();  // It would bring the picture back, in black.
        image().color = Color::Clear;
        return;
    }
    SetImageSprite(imageIndex);
    image().SetNativeSize();
    if (copy().pop != Pop::None) PopIn();
    if (!fadeEffect) return;
    // The colour may still be clear from a sprite that was not the target, and the fade moves only
    // the alpha.
    image().color = Color::White;
    fade = Tween::Fade(image(), 1, kFadeSeconds).SetEase(Ease::Linear).From(kFadeStart);
}

// The first case that fits wins. AsInScene takes everything from the fields, with targetScale as
// the start and startScale as the end. Otherwise scaledUp gives 1.47 to 1.5 along x alone. The
// rest end at 1, starting from scaleDownTo for WholeFromSceneScale and from 0.97 for the others.
ImageChange::Motion ImageChange::PopMotion() const {
    if (copy().pop == Pop::AsInScene) return {scaleX, scaleY, targetScale, startScale};
    if (scaledUp) return {true, false, kScaledUpStart, kScaledUp};
    return {true, copy().pop != Pop::Sideways, copy().pop == Pop::WholeFromSceneScale ? scaleDownTo : kPopStart, 1};
}

void ImageChange::PopIn() {
    const auto [alongX, alongY, from, to] = PopMotion();
    Transform& place = image().transform();
    // Both axes go to the final scale first, since an axis without a tween stays there. With
    // scaledUp, y stands at 1.5 while x runs from 1.47 to 1.5.
    place.SetLocalScale({to, to, 0});
    if (!alongX && !alongY) return;
    const Tween pop = alongX && alongY ? Tween::Scale(place, place.localScale(), kPopSeconds)
                      : alongX         ? Tween::ScaleX(place, to, kPopSeconds)
                                       : Tween::ScaleY(place, to, kPopSeconds);
    pop.SetEase(Ease::InOutBack).From(from);
}

void AnimationSpriteInjector::Describe(Type<AnimationSpriteInjector>& type) {
    type.Base<CopyComponent>()
        .Field("targetImage", &AnimationSpriteInjector::targetImage)
        .Field("cycleSprites", &AnimationSpriteInjector::cycleSprites)
        .Method("CycleSprite", &AnimationSpriteInjector::CycleSprite);
}

void AnimationSpriteInjector::OnStart() {
    std::ranges::copy(targetImage->RequireComponent<ImageCreator>().GetImageSprites(),
                      std::back_inserter(cycleSprites));
    // With four sprites in the list this shows number 3 or number 0. An empty list makes at()
    // throw in either case.
    CycleSprite(copy().injectsLastSprite ? std::ssize(cycleSprites) - 1 : 0);
}

}  // namespace MusicVideo
