#include "frameworks/pavo/screens/EdgeLayout.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace Pavo {

using namespace engine;

namespace {

/// The root canvas that the router's screens stand in: the one above its `canvas()`, which need not be the
/// container's (a split game shows the container through one camera's half, while the screens cover the whole
/// screen), or else the container's own.
Ref<Canvas> ScreensCanvas(const SScreenManager& router) {
    if (const Ref<DisplayObject> screens = router.canvas()) {
        if (const Ref<Canvas> canvas = Canvas::Of(*screens->gameObject())) return Ref<Canvas>(canvas->root());
    }
    const Ref<SceneObject> container = router.container();
    return container ? Canvas::Of(*container) : nullptr;
}

}  // namespace

EdgeLayout EdgeLayout::Measure() {
    const LayoutTraits& traits = ScreenTraits::Current().layout;
    const Ref<SScreenManager> router = SScreenManager::instance();
    const Ref<Canvas> canvas = router ? ScreensCanvas(*router) : nullptr;
    if (canvas) canvas->Fit();  // The screen may have changed in this very frame.

    EdgeLayout layout;
    layout.upright = Screen::Size().y > Screen::Size().x;
    if (canvas) layout.room = (canvas->rect().size() - Vec2{SApplication::width(), SApplication::height()}) * 0.5f;

    const Rect safe = SApplication::safeArea();
    const Vec2 beyond = Screen::Size() - safe.max();
    const float scale = canvas && traits.scalesInsets ? canvas->scaleFactor() : 1;
    layout.bottom = safe.min().y / scale;
    layout.top = beyond.y / scale;
    if (traits.usesSideInsets) {
        layout.left = safe.min().x;
        layout.right = beyond.x;
    }
    return layout;
}

Vec2 EdgeLayout::OffsetFor(const GuiControl& control, Midline midline) const {
    const bool centred = ScreenTraits::Current().layout.centred;
    const Vec2 shown = centred
                           ? Vec2{control.GetX(), control.GetY()}
                           : Vec2{control.x() - SApplication::halftWidth(), SApplication::halfHeight() - control.y()};
    const Vec2 home = shown - control.layoutOffset;
    const std::optional<Vec2> place = UprightPlaceOf(control);
    const Vec2 fromMiddle = place.value_or(home);
    const bool isLeft = fromMiddle.x < 0;
    const bool isUpper = fromMiddle.y > 0 || (fromMiddle.y == 0 && !centred && midline == Midline::Upper);

    Vec2 offset = fromMiddle - home;
    if (control.hRelative) {
        const float outwards = room.x - (control.ignoreHorzSafeArea() ? 0 : isLeft ? left : right);
        offset.x += isLeft ? -outwards : outwards;
    }
    if (place) {
        // The insets of the edge that it is anchored nearer to, as far as it is anchored towards it.
        const float anchor = control.upright->anchor;
        const float inset = control.ignoreVertSafeArea() ? 0 : anchor > 0.5f ? top : bottom;
        offset.y -= (anchor > 0.5f ? 1 : -1) * inset * std::abs(anchor - 0.5f) * 2;
    } else if (control.vRelative) {
        const float outwards = room.y - (control.ignoreVertSafeArea() ? 0 : isUpper ? top : bottom);
        offset.y += isUpper ? outwards : -outwards;
    }
    return offset;
}

std::optional<Vec2> EdgeLayout::UprightPlaceOf(const GuiControl& control) const {
    if (!upright || !control.upright || !control.upright->at) return std::nullopt;
    const UprightPlace& place = *control.upright;
    const float height = SApplication::height() + 2 * room.y;
    const Vec2 at = place.pivot + (*place.at - place.pivot) * (GrowthFor(control) / place.scale);
    return at + Vec2{0, (place.anchor - 0.5f) * height};
}

float EdgeLayout::GrowthFor(const GuiControl& control) const {
    if (!upright || !control.upright) return 1;
    constexpr float kSquarestUpright = 4.f / 3;  // height over width
    const Vec2 size = Vec2{SApplication::width(), SApplication::height()} + room * 2;
    const float widthsBeyond = std::max(0.f, size.y / size.x - kSquarestUpright);
    return control.upright->scale + control.upright->tallGrowth * widthsBeyond;
}

}  // namespace Pavo
