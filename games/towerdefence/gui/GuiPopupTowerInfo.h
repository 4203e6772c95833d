#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "platform/core/Callback.h"

namespace Kz9Tower {

/// The card of a tower that a level brings: its picture, name and description. Once it has closed it drops itself
/// and tells its owner, which decides when the level runs again. It takes every press.
class GuiPopupTowerInfo final : public Pavo::MenuScreen {
public:
    using CallbackConfirm = engine::Callback<>;

    GuiPopupTowerInfo(int idInfo, CallbackConfirm callback)
        : MenuScreen("mcGuiPopupTutTower"), idInfo(idInfo), m_callback(std::move(callback)) {}

    void OnIndexChange(int index);

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    int idInfo;
    CallbackConfirm m_callback;
};

}  // namespace Kz9Tower
