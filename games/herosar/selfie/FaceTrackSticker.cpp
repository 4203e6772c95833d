/*
 * Shows a sticker as a front and a back image, and derives both from peelPercent. OnUpdate counts
 * the lifetime and then calls RemoveSticker, whose tween drives peelPercent to its end and
 * destroys the object; ShowPeel turns the value into fills and a position.
 */
#include "games/herosar/selfie/FaceTrackSticker.h"

#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Fitters.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kPeelEnd = 4;  ///< Fully peeled at 1; the rest is the fall.
constexpr float kPeelSeconds = 1;
}  // namespace

void FaceTrackSticker::Describe(Type<FaceTrackSticker>& type) {
    type.Field("stickerImage", &FaceTrackSticker::stickerImage)
        .Field("stickerBack", &FaceTrackSticker::stickerBack)
        .Field("stickerLifetime", &FaceTrackSticker::stickerLifetime)
        .Method("RemoveSticker", &FaceTrackSticker::RemoveSticker);
}

void FaceTrackSticker::SetImage(Ref<Sprite> newSprite, float newSize) {
    for (const Ref<Image>& side : {stickerImage, stickerBack}) {
        side->sprite = newSprite;
        const auto fitter = side->GetComponent<AspectRatioFitter>();
        if (fitter && newSprite) fitter->SetAspectRatio(newSprite->rect().width / newSprite->rect().height);
    }
    if (newSize > 0) rect().SetSizeDelta(Vec2::One * newSize);
    // Puts the back in its unpeeled state at once, without waiting for the first update.
    ShowPeel();
}

void FaceTrackSticker::RemoveSticker() {
    // Keeps OnUpdate from starting another tween on each frame after the lifetime.
    removedSticker = true;
    Tween::To(*this, peelPercent, kPeelEnd, kPeelSeconds).SetEase(Ease::InCubic).OnComplete({this, [this] {
                                                                                                 Destroy(object());
                                                                                             }});
}

void FaceTrackSticker::OnUpdate() {
    stickerCurTime += Time::Delta();
    if (stickerCurTime >= stickerLifetime && !removedSticker) RemoveSticker();
    ShowPeel();
}

void FaceTrackSticker::ShowPeel() {
    stickerImage->fillAmount = Math::Clamp01(1 - peelPercent);
    stickerBack->fillAmount = Math::Clamp01(peelPercent);
    // At 0.25 the front is three quarters filled, the back one quarter, and the back sits half a
    // height up. At 1 the front is empty and the back one height down; beyond that the fills stay
    // clamped and only the back moves, to seven heights down at 4.
    stickerBack->transform().SetLocalPosition({0, stickerImage->area().height * (1 - 2 * peelPercent), 0});
}

}  // namespace com::lantermoss::kestroar
