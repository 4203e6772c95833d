/*
 * Applies the layout controllers and works out the size that an object asks for. UpdateNow fits
 * the canvases first, as the rectangles below depend on them, then runs the controllers by depth,
 * so that a child measures itself against a parent that is already sized.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/internal/UiService.h"

namespace engine {
namespace {

// Widths settle in the first pass, and the heights of texts that wrap to them in the second.
constexpr int kPasses = 2;

int DepthOf(const Ref<LayoutController>& controller) {
    int depth = 0;
    for (Ref<Transform> above = controller->transform().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight);
}

LayoutController::LayoutController() { Use<UiService>().layouts.Add(*this); }

void Layout::UpdateNow() {
    UiService& ui = Use<UiService>();
    ui.FitCanvases();
    std::vector<Ref<LayoutController>> controllers = ui.layouts.Live();
    // The stable sort keeps controllers of equal depth in their registered order, so repeated
    // updates agree.
    std::ranges::stable_sort(controllers, {}, DepthOf);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Ref<LayoutController>& controller : controllers) {
            // Tested at each turn, because an earlier Apply may have destroyed a controller in
            // this list.
            if (controller) Guard(controller.Get(), [&] { controller->Apply(); });
        }
    }
}

Vec2 Layout::PreferredSize(const SceneObject& object) {
    Vec2 size;
    for (const Ref<LayoutSource>& source : object.GetComponents<LayoutSource>()) {
        if (source.As<Component>()->enabled()) size = Max(size, source->PreferredSize());
    }
    if (const Ref<LayoutElement> element = object.GetComponent<LayoutElement>(); element && element->enabled()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
        // The minimum comes last, so it wins: a preferred width of 50 with a minimum of 80 gives
        // 80.
        size = Max(size, Vec2{element->minWidth, element->minHeight});
    }
    return size;
}

}  // namespace engine
