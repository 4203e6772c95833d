/*
 * Insets a stretched rectangle to the screen's safe area, doing the work again only when the
 * screen size changes.
 */
#include "games/herosar/widgets/CanvasSafeAreaRect.h"

#include <utility>

#include "platform/core/Screen.h"
#include "platform/core/math/Rect.h"
#include "platform/scene/RectTransform.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void CanvasSafeAreaRect::OnUpdate() {
    const Vec2 screen = Screen::Size();
    if (std::exchange(lastScreenSize, screen) == screen) return;
    RectTransform& selfRT = rect();
    // Taking out the present offsets gives the parent's width: a size of 900 with offsets 50 and
    // -50 gives 1000.
    const float fullWidth = selfRT.size().x + selfRT.offsetMin().x - selfRT.offsetMax().x;
    const float unitsPerPixel = fullWidth / screen.x;
    const Rect safe = Screen::SafeArea();
    selfRT.SetOffsets(safe.min() * unitsPerPixel, (safe.max() - screen) * unitsPerPixel);
}

}  // namespace com::lantermoss::kestroar
