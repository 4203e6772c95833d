#pragma once

#include "games/hiddenobject/screens/TravelScreen.h"
#include "platform/core/Callback.h"

namespace TrvHidden {

/// A yes-or-no question. Any press closes it; when it has closed, its parent drops it and the callback hears whether
/// the answer was "mcGuiBtnYes".
class GuiPopupConfirm : public TravelScreen {
public:
    using CallbackConfirm = engine::Callback<bool>;

    GuiPopupConfirm(std::string clipId, CallbackConfirm callback)
        : TravelScreen(std::move(clipId)), OnCallback(std::move(callback)) {}

    virtual void OnLocalizedTitle(std::string_view textId);
    void OnFinishScreen() override;

    CallbackConfirm OnCallback;

private:
    void OnPress(const std::string&) override { OnResumeScreen(); }
};

/// Whether to erase all progress.
class GuiPopupReset final : public GuiPopupConfirm {
public:
    using GuiPopupConfirm::GuiPopupConfirm;

private:
    void OnCreate() override;
};

/// Whether to leave the level for the menu.
class GuiPopupQuit final : public GuiPopupConfirm {
public:
    using GuiPopupConfirm::GuiPopupConfirm;

private:
    void OnCreate() override;
};

}  // namespace TrvHidden
