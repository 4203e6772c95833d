#include "frameworks/pavo/screens/EdgeLayout.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace Pavo {

using namespace engine;

EdgeLayout EdgeLayout::Measure() {
    const LayoutTraits& traits = ScreenTraits::Current().layout;
    const Ref<SScreenManager> router = SScreenManager::instance();
    const Ref<SceneObject> container = router ? router->container() : nullptr;
    const Ref<Canvas> canvas = container ? Canvas::Of(*container) : nullptr;
    if (canvas) canvas->Fit();  // The screen may have changed in this very frame.

    EdgeLayout layout;
    if (container)
        layout.room = (container->rect().size() - Vec2{SApplication::width(), SApplication::height()}) * 0.5f;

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
    const Vec2 fromMiddle =
        centred ? Vec2{control.GetX(), control.GetY()}
                : Vec2{control.x() - SApplication::halftWidth(), SApplication::halfHeight() - control.y()};
    const bool isLeft = fromMiddle.x < 0;
    const bool isUpper = fromMiddle.y > 0 || (fromMiddle.y == 0 && !centred && midline == Midline::Upper);

    Vec2 offset;
    if (control.hRelative) {
        const float outwards = room.x - (control.ignoreHorzSafeArea() ? 0 : isLeft ? left : right);
        offset.x = isLeft ? -outwards : outwards;
    }
    if (control.vRelative) {
        const float outwards = room.y - (control.ignoreVertSafeArea() ? 0 : isUpper ? top : bottom);
        offset.y = isUpper ? outwards : -outwards;
    }
    return offset;
}

}  // namespace Pavo
