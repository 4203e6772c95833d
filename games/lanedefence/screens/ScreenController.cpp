/*
 * Switches between groups of panels by state number, hiding the old group completely before the
 * new one shows. `ChangeScreen` collects the matching panels and hides the active ones; the last
 * hide to complete starts the shows, and the last show to complete makes the new group the active
 * one. Completions may arrive during the `Hide` or `Show` call itself or later, so the counters
 * are reset before those calls. A panel must run its callback exactly once, or the count never
 * matches and the change stalls.
 */
#include "games/lanedefence/screens/ScreenController.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace Wobbletons {

void UIScreenPanel::Describe(engine::Type<UIScreenPanel>& type) {
    type.Field("_stateID", &UIScreenPanel::_stateID)
        .Field("_canvasGroup", &UIScreenPanel::_canvasGroup)
        .Field("EventShow", &UIScreenPanel::EventShow)
        .Field("EventHide", &UIScreenPanel::EventHide);
}

// The widgets are revealed first, then listeners hear of it, and `OnShow` comes last because it
// may complete the change and set off further ones.
void UIScreenPanel::Show(engine::Callback<> onShowComplete) {
    Present(true);
    EventShow.Raise();
    OnShow(std::move(onShowComplete));
}

void UIScreenPanel::Hide(engine::Callback<> onHideComplete) {
    Present(false);
    EventHide.Raise();
    OnHide(std::move(onHideComplete));
}

void UIScreenPanel::Present(bool shown) {
    // A group assigned in the scene wins; otherwise the one on this object is looked up and kept.
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    for (const engine::Ref<engine::Camera>& camera :
         object().GetComponentsInChildren<engine::Camera>(engine::Inactive::Include))
        if (camera) camera->SetEnabled(shown);
    if (_canvasGroup) {
        _canvasGroup->alpha = shown ? 1.0f : 0.0f;
        _canvasGroup->interactable = shown;
        _canvasGroup->blocksRaycasts = shown;
    }
    for (const engine::Ref<engine::Component>& found :
         object().GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        // `IRevealable` is an interface beside the component type, so the cast is what picks the
        // widgets out of all the components found.
        auto* widget = found ? dynamic_cast<IRevealable*>(found.Get()) : nullptr;
        if (!widget) continue;
        if (shown)
            widget->Reveal();
        else
            widget->Hide();
    }
}

void UIScreenController::Describe(engine::Type<UIScreenController>& type) {
    type.Field("_initialScreen", &UIScreenController::_initialScreen)
        .Field("EventStateChange", &UIScreenController::EventStateChange)
        .Method("ChangeScreen", &UIScreenController::ChangeScreen)
        .Method("OnStateChange", &UIScreenController::OnStateChange);
}

void UIScreenController::OnCreate() {
    _screenList = object().GetComponentsInChildren<UIScreenPanel>();
    // Puts all the panels into a known hidden state. These hides use `EmptyMethod`, so they do not
    // enter the count of a screen change.
    for (const engine::Ref<UIScreenPanel>& panel : _screenList)
        if (panel) panel->Hide({this, &UIScreenController::EmptyMethod});
    _currentScreen = _initialScreen;
    ChangeScreen(_initialScreen);
}

void UIScreenController::ChangeScreen(int nextState) {
    _currentScreen = nextState;
    std::vector<engine::Ref<UIScreenPanel>> next;
    for (const engine::Ref<UIScreenPanel>& panel : _screenList)
        if (panel && CheckStateID(panel->GetStateID(), nextState)) next.push_back(panel);
    _hideCounter = 0;
    // With no panel for the state, the shown ones stay up although `_currentScreen` already holds
    // the new number.
    if (next.empty()) return;
    _nextScreenList = std::move(next);
    if (_activeScreenList.empty()) {
        ShowNextScreen();
        return;
    }
    // The show follows from the last hide's completion.
    const std::vector<engine::Ref<UIScreenPanel>> active = _activeScreenList;
    // Walks a copy, since hides that complete at once can lead to `OnShowComplete`, which replaces
    // `_activeScreenList` during the loop.
    for (const engine::Ref<UIScreenPanel>& panel : active)
        if (panel) panel->Hide({this, &UIScreenController::OnHideComplete});
}

void UIScreenController::OnHideComplete() {
    // With two active panels the first completion counts 1 and waits; the second counts 2 and
    // starts the shows.
    if (++_hideCounter == static_cast<int>(_activeScreenList.size())) ShowNextScreen();
}

void UIScreenController::ShowNextScreen() {
    _showCounter = 0;
    // Copied because a listener or a panel may call `ChangeScreen` from inside the loop and
    // replace `_nextScreenList`.
    const std::vector<engine::Ref<UIScreenPanel>> next = _nextScreenList;
    for (const engine::Ref<UIScreenPanel>& panel : next) {
        if (!panel) continue;
        // Raised per panel, before it shows: a state with two panels is announced twice.
        EventStateChange.Raise(panel->GetStateID());
        panel->Show({this, &UIScreenController::OnShowComplete});
    }
}

void UIScreenController::OnShowComplete() {
    if (++_showCounter == static_cast<int>(_nextScreenList.size())) _activeScreenList = _nextScreenList;
}

// Applies `_currentScreen` to the panels directly, in list order, without waiting for hides. It
// raises no `EventStateChange` and leaves the active list as it was.
void UIScreenController::OnStateChange() {
    for (const engine::Ref<UIScreenPanel>& panel : _screenList) {
        if (!panel) continue;
        if (CheckStateID(panel->GetStateID(), _currentScreen))
            panel->Show({this, &UIScreenController::EmptyMethod});
        else
            panel->Hide({this, &UIScreenController::EmptyMethod});
    }
}

}  // namespace Wobbletons
