#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace Wobbletons {

/// A widget that appears and goes with the panel it stands on.
class IRevealable {
public:
    virtual ~IRevealable() = default;
    virtual void Hide() = 0;
    virtual void Reveal() = 0;
};

/// One panel of a screen controller, shown while the controller's state matches its `_stateID`. Showing it turns on
/// its cameras, makes its canvas group opaque and touchable and reveals its widgets; hiding undoes all of that. A
/// panel of its own kind may take its time, but must call the completion once its own show or hide is done.
class UIScreenPanel : public engine::Component {
public:
    static void Describe(engine::Type<UIScreenPanel>& type);

    void Show(engine::Callback<> onShowComplete);
    void Hide(engine::Callback<> onHideComplete);
    int GetStateID() const { return _stateID; }

    int _stateID = 0;  ///< A state, or for the in-game panels several states or-ed together.
    engine::Ref<engine::CanvasGroup> _canvasGroup;  ///< The one on the panel's object when unset.
    engine::Event<> EventShow;
    engine::Event<> EventHide;

protected:
    /// By default a panel is done at once.
    virtual void OnShow(engine::Callback<> onShowComplete) { onShowComplete(); }
    virtual void OnHide(engine::Callback<> onHideComplete) { onHideComplete(); }

private:
    void Present(bool shown);
};

/// Shows the panels among its children that belong to the state asked for, once those on screen have hidden. The
/// panels start hidden, and the initial state shows as soon as the controller is made. A state that no panel
/// belongs to leaves the screen as it is.
class UIScreenController : public engine::Component {
public:
    static void Describe(engine::Type<UIScreenController>& type);

    void ChangeScreen(int nextState);
    /// Shows or hides every panel by the state asked for last, at once and without counting.
    void OnStateChange();
    int currentScreen() const { return _currentScreen; }

    int _initialScreen = 0;
    /// Raised for each panel about to show, with its state.
    engine::Event<int> EventStateChange;

protected:
    void OnCreate() override;
    /// Whether a panel of `screenStateID` belongs to `currentStateID`.
    virtual bool CheckStateID(int screenStateID, int currentStateID) const = 0;

private:
    void ShowNextScreen();
    void OnShowComplete();
    void OnHideComplete();
    void EmptyMethod() {}

    int _currentScreen = 0;
    std::vector<engine::Ref<UIScreenPanel>> _screenList;
    std::vector<engine::Ref<UIScreenPanel>> _nextScreenList;
    std::vector<engine::Ref<UIScreenPanel>> _activeScreenList;
    int _showCounter = 0;
    int _hideCounter = 0;
};

}  // namespace Wobbletons
