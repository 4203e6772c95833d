#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"

namespace MusicVideo {

/// Slides an element in from beyond the side edge that it is anchored to, as far as the screen's shape allows.
class BookendAdjustX final : public CopyComponent {
public:
    static void Describe(engine::Type<BookendAdjustX>& type);

    /// Slides it back out.
    void Reverse() { slide.PlayBackwards(); }
    /// The anchored x at which it stands that many pixels from its edge.
    float CalculatePositioning(float distance) const;

    engine::Ref<engine::Canvas> canvas;
    bool cornerSnap = false;  ///< It stops at the edge itself, whatever the percentages.
    float tabletXPosPercent = 0;
    float phoneXPosPercent = 0;
    float padding = 0;  ///< Added to where it starts.
    engine::Event<> OnStarted;

private:
    void OnCreate() override;

    /// 1 at the right edge, -1 anywhere else.
    float Outwards() const;
    float WidthInPixels() const { return rect().sizeDelta().x * canvas->transform().localScale().x; }
    float RestingX() const;

    engine::Tween slide;
};

/// The bookend of the version 1 songs: slides in from far to its side, to a share of the screen's width.
class XReplacement final : public engine::Component {
public:
    static void Describe(engine::Type<XReplacement>& type);

    /// Plays every tween of its rectangle backwards.
    void ReverseRectTween();

    float percent = 0;
    engine::Ref<engine::RectTransform> centerLogo;  ///< Its width is logged.
    bool rightScreen = false;
    int direction = 1;  ///< -1 on the right.

    // Without effect.
    bool leftScreen = false;
    engine::Ref<engine::TweenAnimation> dta;

private:
    void OnCreate() override;
};

}  // namespace MusicVideo
