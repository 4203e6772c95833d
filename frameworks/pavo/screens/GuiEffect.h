#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

/// A screen that plays once over another, which frees it after its clip's action "fg". See `SScreen::CreateGuiEffect`.
class GuiEffect : public SScreen {
public:
    using ControlAction = engine::Callback<GuiEffect&>;

    explicit GuiEffect(std::string effectName, ControlAction callback = nullptr);

    void SetCallback(ControlAction callback) { m_callback = std::move(callback); }
    void OnFinishScreen() override;

    bool isAwaitingDelete = false;
    bool activePress = false;  ///< While set, one press on "mcGuiBg" resumes an effect that has stopped.

protected:
    void OnCreate() override;

private:
    void OnPressBackground();

    ControlAction m_callback;
};

}  // namespace Pavo
