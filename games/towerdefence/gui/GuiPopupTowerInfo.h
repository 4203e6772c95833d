#pragma once

#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/Callback.h"

namespace Kz9Tower {

/// The card of a tower that a level brings: its picture, name and description. Once it has closed it drops itself
/// and tells its owner, which decides when the level runs again.
class GuiPopupTowerInfo final : public Pavo::SScreen {
public:
    using CallbackConfirm = engine::Callback<>;

    GuiPopupTowerInfo(int idInfo, CallbackConfirm callback)
        : SScreen("mcGuiPopupTutTower"), idInfo(idInfo), m_callback(std::move(callback)) {}

    void OnIndexChange(int index);

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
    void OnFinishScreen() override;

    int idInfo;
    CallbackConfirm m_callback;
};

}  // namespace Kz9Tower
