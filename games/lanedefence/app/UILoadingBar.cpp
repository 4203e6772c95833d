/*
 * Draws the progress of a scene load: a filling image, an effect at its edge, a portrait and
 * message lines. SetLoading shows or hides the whole, SetFillAmount sets a target, and OnUpdate
 * moves the image there, at once or by easing. `_isActive` gates that per-frame work and is
 * dropped once the bar is full. LoadingEffect is independent of this and follows a fill image by
 * its own measures.
 */
#include "games/lanedefence/app/UILoadingBar.h"

#include <algorithm>

#include "frameworks/common/TextLabels.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Wobbletons {

void LoadingCharacterShowcase::Describe(engine::Type<LoadingCharacterShowcase>& type) {
    type.Field("_portraits", &LoadingCharacterShowcase::_portraits)
        .Method("ChangeCharacter", &LoadingCharacterShowcase::ChangeCharacter);
}

void LoadingCharacterShowcase::OnCreate() { _portraitImage = GetComponent<engine::Image>(); }

void LoadingCharacterShowcase::ChangeCharacter() {
    if (!_portraitImage || _portraits.empty()) return;
    // The bound passed is the size, so three portraits must give 0 to 2; this relies on Range
    // leaving out its upper end.
    _portraitImage->sprite = _portraits[draws.Range(0, static_cast<int>(_portraits.size()))];
    _portraitImage->SetNativeSize();
}

void UILoadingBar::Describe(engine::Type<UILoadingBar>& type) {
    type.Field("_isSlowFill", &UILoadingBar::_isSlowFill)
        .Field("_fillTime", &UILoadingBar::_fillTime)
        .Field("_fadeTime", &UILoadingBar::_fadeTime)
        .Field("_character", &UILoadingBar::_character)
        .Field("_loadingMessageFill", &UILoadingBar::_loadingMessageFill)
        .Field("_loadingMessageEmpty", &UILoadingBar::_loadingMessageEmpty)
        .Field("_loadingBarFill", &UILoadingBar::_loadingBarFill)
        .Field("_fillEffect", &UILoadingBar::_fillEffect)
        .Field("_canvasGroup", &UILoadingBar::_canvasGroup)
        .Method("ResetFill", &UILoadingBar::ResetFill)
        .Method("SetFillAmount", &UILoadingBar::SetFillAmount)
        .Method("ShowErrorMessage", &UILoadingBar::ShowErrorMessage);
}

void UILoadingBar::OnCreate() {
    _isActive = false;
    _currentValue = 0;
}

void UILoadingBar::SetLoading(bool value) {
    _isLoading = value;
    _isActive = value;
    if (_fillEffect) _fillEffect->SetActive(value);
    if (value && _character) _character->ChangeCharacter();
    // The steps above need no canvas group and run without one. Below, only transparency and touch
    // blocking change; this object is not switched off.
    if (!_canvasGroup) return;
    _canvasGroup->alpha = value ? 1.0f : 0.0f;
    _canvasGroup->blocksRaycasts = value;
}

void UILoadingBar::ResetFill() {
    if (!_loadingBarFill) return;
    _loadingBarFill->fillAmount = 0;
    // The current value is cleared along with the image, so that the next easing starts from 0.
    // `_isActive` is left as it was.
    _currentLoadingTime = _targetValue = _partialLoadCompletion = _currentValue = 0;
}

// Each new amount starts the easing again from what shows at that moment.
void UILoadingBar::SetFillAmount(float amount) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused along with
    // 0 and 1.05.
    if (!(amount > 0 && amount <= 1) || !_loadingBarFill) return;
    _isActive = true;
    // Must come before the next line, which clears `_currentValue`. A bar at 0.4 asked for 0.8
    // then eases from 0.4.
    _initialValue = _currentValue;
    _currentLoadingTime = _partialLoadCompletion = _currentValue = 0;
    _targetValue = amount;
    PlaceEffect(kRequestSpan, kRequestStart);
}

void UILoadingBar::ShowErrorMessage(const std::string& message) {
    for (const engine::Ref<engine::Text>& line : {_loadingMessageFill, _loadingMessageEmpty})
        Common::SetText(line, message);
}

void UILoadingBar::OnUpdate() {
    if (!_isActive || !_loadingBarFill) return;
    if (_isSlowFill) {
        // A share above 1 means the easing has run out, and the bar rests at its target until a
        // new amount comes.
        if (_partialLoadCompletion <= 1) Ease();
    } else {
        _currentValue = _targetValue;
        _loadingBarFill->fillAmount = _targetValue;
    }
    if (_loadingBarFill->fillAmount <= 1) PlaceEffect(kEasingSpan, kEasingStart);
    // A target below 1 leaves the bar active, so the effect goes on being placed each frame.
    if (_currentValue >= 1) Finish();
}

// The share of the easing's time is kept to 1 in the fill, so that the frame after the last one does not carry
// the bar past its amount; past 1, the easing rests.
void UILoadingBar::Ease() {
    _currentLoadingTime += engine::Time::UnscaledDelta();
    // From 0.2 to 0.8 with a fill time of 2, half a second gives a share of 0.25 and a value of
    // 0.35. A fill time of 0 or less gives 1 and jumps to the target, avoiding the division.
    const float share = _fillTime > 0 ? _currentLoadingTime / _fillTime : 1;
    // Kept without the cap, because OnUpdate waits for it to pass 1 before it stops easing.
    _partialLoadCompletion = share;
    const float eased = _initialValue + (_targetValue - _initialValue) * std::min(share, 1.f);
    _currentValue = std::clamp(eased, 0.f, 1.f);
    _loadingBarFill->fillAmount = _currentValue;
    if (_loadingBarFill->fillAmount >= 1) Finish();
}

void UILoadingBar::PlaceEffect(float span, float start) {
    // Both pairs of constants put a half-full bar's effect at -1. They part towards the ends: an
    // empty bar gives -292 on request and -291 while easing, a full one 290 and 289.
    if (_fillEffect && _loadingBarFill)
        _fillEffect->transform().SetLocalPosition({_loadingBarFill->fillAmount * span + start, 0, 0});
}

// The fill and the current value stay, so a full bar remains full; SetFillAmount or
// SetLoading(true) starts the work again.
void UILoadingBar::Finish() {
    _currentLoadingTime = _partialLoadCompletion = 0;
    _isActive = false;
}

void LoadingEffect::Describe(engine::Type<LoadingEffect>& type) {
    type.Field("_loadingBarFill", &LoadingEffect::_loadingBarFill)
        .Field("_fillEffect", &LoadingEffect::_fillEffect)
        .Field("_fillAmount", &LoadingEffect::_fillAmount)
        .Field("_length", &LoadingEffect::_length)
        .Field("_offsetX", &LoadingEffect::_offsetX)
        .Field("_offsetY", &LoadingEffect::_offsetY);
}

void LoadingEffect::OnUpdate() {
    if (!_loadingBarFill || !_fillEffect) return;
    const float fill = _loadingBarFill->fillAmount;
    // Measured from the middle of the bar: with a length of 400, a fill of 0.25 and an X offset of
    // 10, x is -200 + 100 - 10 = -110. The X offset is subtracted, while the Y offset is used as
    // it stands.
    _fillEffect->transform().SetLocalPosition({-_length / 2 + _length * fill - _offsetX, _offsetY, 0});
}

}  // namespace Wobbletons
