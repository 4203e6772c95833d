/*
 * Declares the pause menu, whose retry and quit wait for an answer.
 */
#pragma once

#include "games/blocks/shell/popups/Popup.h"

namespace Plinkett {

class GuiPopupPause final : public Popup {
public:
    using Popup::Popup;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void Ask(std::string_view titleId, engine::Callback<bool> onAnswer);
    // Static, since they work through GuiGame::instance() and need nothing of this popup, which
    // they drop.
    static void OnResetConfirm(bool result);
    static void OnQuitConfirm(bool result);
};

}  // namespace Plinkett
