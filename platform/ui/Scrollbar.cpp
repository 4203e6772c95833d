#include "platform/ui/Scrollbar.h"

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) { type.Base<Slider>().Field("scrollView", &Scrollbar::scrollView); }

void Scrollbar::OnValueSet() {
    if (following || !scrollView) return;
    scrollView->SetNormalizedPosition({normalizedValue(), scrollView->normalizedPosition().y});
}

void Scrollbar::Advance(float seconds) {
    if (scrollView) {
        // Stretched past an edge, the view is still at that end of the bar.
        following = true;
        SetNormalizedValue(Math::Clamp01(scrollView->normalizedPosition().x));
        following = false;
    }
    Slider::Advance(seconds);
}

}  // namespace engine
