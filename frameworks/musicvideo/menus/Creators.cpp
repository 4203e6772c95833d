/*
 * Copies sprites from a template's set onto the image beside each creator. All of it happens in
 * OnCreate, so a later change to the set does not reach an image that is already dressed. The
 * image creator also lends its list of sprites to ImageChange and AnimationSpriteInjector, by
 * reference to the template's own set.
 */
#include "frameworks/musicvideo/menus/Creators.h"

#include "frameworks/musicvideo/layout/ScreenFit.h"
#include "frameworks/musicvideo/menus/ButtonFeedback.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

using namespace engine;

namespace {

// The sprite has to be set first, because the native size is taken from it.
void ShowAtNativeSize(Image& image, Ref<Sprite> sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

void ImageCreator::Describe(Type<ImageCreator>& type) {
    type.Field("ImagePrefab", &ImageCreator::ImagePrefab)
        .Field("setNativesize", &ImageCreator::setNativesize)
        .Field("isAnimated", &ImageCreator::isAnimated)
        .Field("isColored", &ImageCreator::isColored)
        .Field("isBookend", &ImageCreator::isBookend);
}

const std::vector<Ref<Sprite>>& ImageCreator::GetImageSprites() const {
    return ImagePrefab->RequireComponent<ImageSprite>().imageSprites;
}

void ImageCreator::OnCreate() {
    Image& image = RequireComponent<Image>();
    // The set needs at least one entry, or at() throws. The entry itself may be absent.
    image.sprite = GetImageSprites().at(0);
    // An absent sprite turns the image off, unless it is coloured: then it stays on to show the
    // tint alone.
    if (!image.sprite && !isColored) image.SetEnabled(false);
    if (setNativesize) image.SetNativeSize();
    if (isAnimated) image.overrideSprite = image.sprite;
    if (isColored) image.color = ImagePrefab->RequireComponent<ImageSprite>().imageColor;
    if (isBookend) RequireComponent<AspectRatioCalc>().SetImageAspectRatio();
}

void ButtonCreator::Describe(Type<ButtonCreator>& type) { type.Field("ButtonPrefab", &ButtonCreator::ButtonPrefab); }

void ButtonCreator::OnCreate() {
    const ButtonSprites& sprites = ButtonPrefab->RequireComponent<ButtonSprites>();
    RequireComponent<AnimateBtnScale>().SetSprites(sprites);
    ShowAtNativeSize(RequireComponent<Image>(), sprites.UnpressedSprite);
}

void PanelCreator::Describe(Type<PanelCreator>& type) { type.Field("PanelPrefab", &PanelCreator::PanelPrefab); }

void PanelCreator::OnCreate() {
    ShowAtNativeSize(RequireComponent<Image>(), PanelPrefab->RequireComponent<PanelSprite>().panelSprite);
}

}  // namespace MusicVideo
