/*
 * Shows the worth of a hit at a given place, floats it upwards and then deactivates the popup's
 * object. Both PopScore overloads lead to PopScoreHelper, which places, colours and animates the
 * group. The run takes 0.15 s to appear, 0.7 s to rise and 0.15 s to fade, 1 s in all.
 */
#include "games/herosar/hud/TargetRangeHitPopup.h"

#include <fmt/format.h>

#include "games/herosar/session/SharedUtilities.h"
#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Math.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/GraphicEffect.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kTweenTime = 0.7f;
constexpr float kTweenMove = 150;
constexpr float kTweenFadeTime = 0.15f;
constexpr float kStartScale = 0.5f;
constexpr Color kPenaltyOutline = Color::Red.WithAlpha(0.5f);
constexpr Color kRewardOutline = Color::Bytes(0, 255, 175).WithAlpha(0.5f);
}  // namespace

void TargetRangeHitPopup::Describe(Type<TargetRangeHitPopup>& type) {
    type.Field("canvasGroup", &TargetRangeHitPopup::canvasGroup).Field("scoreText", &TargetRangeHitPopup::scoreText);
}

// The format writes a sign on gains too: 25 gives "+25" and -10 gives "-10". Zero gives "+0" and
// counts as a reward.
void TargetRangeHitPopup::PopScore(int value, Vec2 pos) { PopScore(fmt::format("{:+}", value), value < 0, pos); }

void TargetRangeHitPopup::PopScore(std::string value, bool isPenalty, Vec2 pos) {
    object().SetActive(true);
    scoreText->text = std::move(value);
    PopScoreHelper(isPenalty, pos);
}

void TargetRangeHitPopup::PopScoreHelper(bool isPenalty, Vec2 pos) {
    RectTransform& groupRT = canvasGroup->rect();
    // Tweens left from an earlier pop would pull against the new ones, so they are ended before
    // the group is placed.
    Tween::KillAll(groupRT.object());
    // Half the width left over beside the popup. In a parent 1000 wide, a popup 200 wide has 400
    // to each side, so an x of -450 becomes -400.
    const float room = (object().parent()->rect().size().x - groupRT.size().x) / 2;
    if (std::abs(pos.x) > room) pos.x = Math::Sign(pos.x) * room;
    groupRT.SetAnchoredPosition(pos);
    if (const auto textOutline = scoreText->GetComponent<Outline>())
        textOutline->effectColor = isPenalty ? kPenaltyOutline : kRewardOutline;

    SharedUtilities::FadeInScaleDownAnim(groupRT, {}, kTweenFadeTime, kStartScale)
        .Append(Tween::AnchoredMoveY(groupRT, pos.y + kTweenMove, kTweenTime).SetEase(Ease::InOutCubic))
        .Append(Tween::Fade(*canvasGroup, 0, kTweenFadeTime).SetEase(Ease::Linear))
        .AppendCallback({this, &TargetRangeHitPopup::FinishTween});
}

}  // namespace com::lantermoss::kestroar
