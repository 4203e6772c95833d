#include "games/lanedefence/app/UILoadingBar.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace Wobbletons {

void UILoadingBar::Describe(engine::Type<UILoadingBar>& type) {
    type.Field("_panel", &UILoadingBar::_panel)
        .Field("_fill", &UILoadingBar::_fill)
        .Field("_edge", &UILoadingBar::_edge)
        .Method("ResetFill", &UILoadingBar::ResetFill)
        .Method("SetFillAmount", &UILoadingBar::SetFillAmount);
}

void UILoadingBar::SetFillAmount(float amount) {
    if (!(amount > 0 && amount <= 1) || !_fill) return;
    _fill->fillAmount = amount;
    if (!_edge) return;
    engine::RectTransform& edge = _edge->rect();
    edge.SetAnchorMin({amount, edge.anchorMin().y});
    edge.SetAnchorMax({amount, edge.anchorMax().y});
}

void UILoadingBar::ResetFill() {
    if (_fill) _fill->fillAmount = 0;
}

void UILoadingBar::SetLoading(bool value) {
    loading = value;
    if (_panel) _panel->SetActive(value);
}

}  // namespace Wobbletons
