/*
 * Slides elements in from the side to a resting place, and back out by playing the same tweens in
 * reverse. Both components work out the resting place and set up the slide on creation; the tweens
 * are kept after they finish, because reversing needs them. One component follows the copy's
 * bookend rule, the other a plain percentage of the width.
 */
#include "frameworks/musicvideo/layout/Bookends.h"

#include "container/Debug.h"
#include "frameworks/musicvideo/layout/ScreenFit.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kPercent = 0.01f;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDelay = 0.35f;
constexpr float kFarAside = 1600;

Tween AsSlide(Tween move) { return move.SetEase(Ease::OutQuad).SetDelay(kSlideDelay).SetAutoKill(false); }

/// The screen's width in the units of the canvas that holds the object, in which its anchored position is measured.
float ScreenWidthInUnits(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    // 2048 pixels at a scale factor of 2 are 1024 units. Without a canvas, a pixel counts as a
    // unit.
    return Screen::Size().x / (canvas ? canvas->scaleFactor() : 1);
}

}  // namespace

void BookendAdjustX::Describe(Type<BookendAdjustX>& type) {
    type.Base<CopyComponent>()
        .Field("canvas", &BookendAdjustX::canvas)
        .Field("cornerSnap", &BookendAdjustX::cornerSnap)
        .Field("tabletXPosPercent", &BookendAdjustX::tabletXPosPercent)
        .Field("phoneXPosPercent", &BookendAdjustX::phoneXPosPercent)
        .Field("padding", &BookendAdjustX::padding)
        .Field("OnStarted", &BookendAdjustX::OnStarted)
        .Method("Reverse", &BookendAdjustX::Reverse);
}

void BookendAdjustX::OnCreate() {
    // The padding is not mirrored: with width 300 and padding 20, the start is 320 at the right
    // edge but -280 at the left.
    const float startX = std::abs(rect().sizeDelta().x) * Outwards() + padding;
    rect().SetAnchoredPosition({startX, rect().anchoredPosition().y});
    slide = AsSlide(Tween::AnchoredMoveX(rect(), RestingX(), kSlideSeconds));
    slide.OnStart({this, [this] { OnStarted.Raise(); }});
}

float BookendAdjustX::Outwards() const { return Math::ToInt(rect().anchorMin().x) == 1 ? 1 : -1; }

float BookendAdjustX::RestingX() const {
    const BookendRule rule = copy().bookendRule;
    // The order matters for the log: the tablet answer is announced only when the rule asks for it
    // and no corner snap has decided already.
    if (cornerSnap || (rule == BookendRule::TabletAtEdge && AnnounceTablet())) return 0;

    const float whole = rule == BookendRule::PhoneByOwnWidth && !IsTablet() ? WidthInPixels() : Screen::Size().x;
    return CalculatePositioning((IsTablet() ? tabletXPosPercent : phoneXPosPercent) * kPercent * whole);
}

float BookendAdjustX::CalculatePositioning(float distance) const {
    const float ownShare = copy().bookendRule == BookendRule::InnerEdge ? 1 : 0.5f;
    // The sign turns the distance inwards. For distance 200 and width 100, the right edge gives
    // -150 and the left 150; under InnerEdge they are -100 and 100.
    return (distance - ownShare * WidthInPixels()) * -Outwards();
}

void XReplacement::Describe(Type<XReplacement>& type) {
    type.Field("percent", &XReplacement::percent)
        .Field("centerLogo", &XReplacement::centerLogo)
        .Field("leftScreen", &XReplacement::leftScreen)
        .Field("rightScreen", &XReplacement::rightScreen)
        .Field("dta", &XReplacement::dta)
        .Field("direction", &XReplacement::direction)
        .Method("ReverseRectTween", &XReplacement::ReverseRectTween);
}

void XReplacement::OnCreate() {
    Debug::Log(Strings::Of(centerLogo->sizeDelta().x));
    // Must precede the placement below, which uses the direction for its sign.
    if (rightScreen) direction = -1;
    // A share of the screen's width: in screen pixels it would be a larger share on a screen of more pixels than the
    // canvas's reference, and would bring the bookends in over the title on a tablet.
    rect().SetAnchoredPosition(
        {percent * kPercent * ScreenWidthInUnits(object()) * direction, transform().localPosition().y});

    // Read only after the anchored position is set, as that moves the transform. The slide then
    // starts 1600 units to the left of home, or to the right for direction -1.
    const Vec3 home = transform().localPosition();
    AsSlide(Tween::LocalMove(transform(), home, kSlideSeconds)).From(home + Vec3::Left * (kFarAside * direction));
    RequireComponent<Image>().SetEnabled(true);
}

void XReplacement::ReverseRectTween() {
    for (const Tween& tween : Tween::AllOf(rect())) tween.PlayBackwards();
}

}  // namespace MusicVideo
