#pragma once

#include <functional>

#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {

/// The popup leaves its parent, which frees it, and then `callback` runs if `callsBack`: it is taken out first, so
/// that it may change the parent or give it another popup.
void HandBack(Pavo::SScreen& popup, std::function<void()>& callback, bool callsBack);

/// A popup that hands back to the screen that opened it: at the end of its exit it leaves that screen, and then calls
/// `OnCallback`, which the opener sets once it has added the popup.
///
///     class GuiPopupThanks final : public CallbackPopup<Pavo::MenuScreen> {
///         // Only the check button's exit hands back; any other leaves the popup where it is.
///         bool HandsBack() const override { return LastPressed() == "mcGuiBtnCheck"; }
///     };
///
/// `Base` is `SScreen` or a class under it whose `OnFinishScreen` is the framework's.
template <class Base>
class CallbackPopup : public Base {
public:
    using Base::Base;

    void OnFinishScreen() override {
        Base::OnFinishScreen();
        if (HandsBack()) HandBack(*this, OnCallback, CallsBack());
    }
    void Free() override {
        OnCallback = {};
        Base::Free();
    }

    std::function<void()> OnCallback;  ///< May be empty.

protected:
    /// Whether this end of the exit leaves the opener: by default every end does.
    virtual bool HandsBack() const { return true; }
    /// Whether leaving calls back: by default it does.
    virtual bool CallsBack() const { return true; }
};

}  // namespace QEL::Gui
