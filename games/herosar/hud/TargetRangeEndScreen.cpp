/*
 * Fills and animates the result screen of a round. AnimateIn, AnimateStars and DoConfetti are
 * separate steps whose timing is left to the caller, the first two by way of the sequences they
 * return. PrepareAnimateStars makes the stars transparent beforehand, so that they stay unseen
 * until their burst.
 */
#include "games/herosar/hud/TargetRangeEndScreen.h"

#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Type.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {
constexpr float kScreenStartScale = 5;
constexpr float kStarTweenTime = 0.5f;
constexpr float kStarStartShare = 0.1f;
}  // namespace

void TargetRangeEndScreen::Describe(Type<TargetRangeEndScreen>& type) {
    type.Field("score", &TargetRangeEndScreen::score)
        .Field("highScore", &TargetRangeEndScreen::highScore)
        .Field("photo", &TargetRangeEndScreen::photo)
        .Field("replayButton", &TargetRangeEndScreen::replayButton)
        .Field("homeButton", &TargetRangeEndScreen::homeButton)
        .Field("starContainer", &TargetRangeEndScreen::starContainer)
        .Field("starCenterAnchor", &TargetRangeEndScreen::starCenterAnchor)
        .Field("particleGroups", &TargetRangeEndScreen::particleGroups);
}

void TargetRangeEndScreen::SetPhoto(Ref<Texture> photoTex) { FitTextureInRawImage(*photo, photoTex); }

// The parts come in one after another: first the whole screen, shrinking from 5 times its size,
// then the replay button, then the home button.
Sequence TargetRangeEndScreen::AnimateIn() {
    return FadeInScaleDownAnim(rect(), {}, kDefaultFadeScaleTime, kScreenStartScale)
        .Append(FadeInScaleDownAnim(replayButton->rect()))
        .Append(FadeInScaleDownAnim(homeButton->rect()));
}

void TargetRangeEndScreen::PrepareAnimateStars() {
    for (const Ref<Graphic>& star : starContainer->GetComponentsInChildren<Graphic>()) star->SetAlpha(0);
}

// Call this while the stars rest at their final places, because their current positions and scales
// are taken as the ends of the tweens.
Sequence TargetRangeEndScreen::AnimateStars() {
    const Sequence burst = Sequence::Make(*this);
    for (const Ref<Graphic>& star : starContainer->GetComponentsInChildren<Graphic>()) {
        RectTransform& place = star->rect();
        // The x scale stands for the whole star. A star of scale 0.8 grows from 0.08 back to 0.8.
        const float scale = star->transform().localScale().x;
        burst.Insert(0, Tween::AnchoredMove(place, place.anchoredPosition(), kStarTweenTime).SetEase(Ease::OutCubic))
            .Insert(0, FadeInScaleDownAnim(place, {}, kStarTweenTime, kStarStartShare * scale, scale));
        // The star goes to the centre after its resting position has been read as the target
        // above. In the other order it would fly from the centre to the centre.
        place.SetAnchoredPosition(starCenterAnchor);
    }
    return burst;
}

void TargetRangeEndScreen::DoConfetti() {
    for (const Ref<OverlayParticle>& group : particleGroups) group->Emit();
}

}  // namespace com::lantermoss::kestroar
