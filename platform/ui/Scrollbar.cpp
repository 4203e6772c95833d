/*
 * Keeps a slider's value and a view's horizontal position in step: Advance copies the position
 * into the value, and OnValueSet sends other changes back to the view.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/Graphic.h"

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Slider>()
        .Field("scrollView", &Scrollbar::scrollView)
        .Field("hidesWhileContentFits", &Scrollbar::hidesWhileContentFits);
}

void Scrollbar::OnValueSet() {
    // Without the flag, a view stretched to 1.2 would get the clamped 1 back, which would snap it
    // to its edge and stop its movement.
    if (following || !scrollView) return;
    scrollView->SetNormalizedPosition({normalizedValue(), scrollView->normalizedPosition().y});
}

void Scrollbar::Advance(float seconds) {
    if (scrollView) {
        // Stretched past an edge, the view is still at that end of the bar.
        following = true;
        SetNormalizedValue(Math::Clamp01(scrollView->normalizedPosition().x));
        following = false;
        if (hidesWhileContentFits) Show(scrollView->ScrollsAcross());
    }
    Slider::Advance(seconds);
}

void Scrollbar::Show(bool shown) {
    // Only the graphics are switched off, so the bar itself keeps advancing and can show them
    // again.
    for (const Ref<Graphic>& graphic : object().GetComponentsInChildren<Graphic>(Inactive::Include))
        graphic->SetEnabled(shown);
}

}  // namespace engine
