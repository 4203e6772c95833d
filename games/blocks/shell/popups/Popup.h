#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Plinkett {

/// A popup that has its parent drop it when its closing clip ends.
class Popup : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void OnFinishScreen() final {
        MenuScreen::OnFinishScreen();
        if (parentScreen) parentScreen->DropPopup();
        OnClosed();
    }

protected:
    /// By default any button closes the popup.
    void OnPress(const std::string& /*controlName*/) override { OnResumeScreen(); }
    /// The popup is freed by now, and `m_lastControlClicked` says what closed it.
    virtual void OnClosed() {}
};

/// Asks a question. Any button closes it, and one of them means yes.
class QuestionPopup : public Popup {
public:
    QuestionPopup(std::string idGuiData, std::string yesButton)
        : Popup(std::move(idGuiData)), m_yesButton(std::move(yesButton)) {}

    engine::Callback<bool> OnCallback;

private:
    void OnClosed() override { OnCallback(m_lastControlClicked == m_yesButton); }

    std::string m_yesButton;
};

class GuiPopupConfirm final : public QuestionPopup {
public:
    explicit GuiPopupConfirm(std::string idGuiData) : QuestionPopup(std::move(idGuiData), "mcGuiBtnYes") {}

    void SetTitleId(std::string_view id) { SetControlText("mcGuiTextTitle", id); }
};

/// Its answer is meant for `GuiGame::OnTryAgainConfirm`.
class GuiPopupTryAgain final : public QuestionPopup {
public:
    explicit GuiPopupTryAgain(std::string idGuiData) : QuestionPopup(std::move(idGuiData), "mcGuiBtnReset") {}
};

}  // namespace Plinkett
