#pragma once

#include <functional>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

/// A yes or no, told to its callback once it has closed.
class GuiPopupConfirm final : public Pavo::MenuScreen {
public:
    using CallbackConfirm = std::function<void(bool yes)>;

    explicit GuiPopupConfirm(std::string screenName) : MenuScreen(std::move(screenName)) {}

    CallbackConfirm OnCallback;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
};

/// The pause of a level: play on, start again, leave for the title, or sound on and off. While it shows, the level
/// stands still and its sounds are paused; the music is quieter.
class GuiPopupPause final : public Pavo::MenuScreen {
public:
    GuiPopupPause() : MenuScreen("mcGuiPopupPause") {}

private:
    void OnCreate() override;
    engine::Owned<Pavo::GuiControl> CreateCustomControlContainer(const std::string& name, const engine::Json& data,
                                                                 Pavo::DisplayObject& container, float x,
                                                                 float y) override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    void Confirm(const char* clip, std::string next);
    /// In the endless level, a wave reached beyond the record becomes the record, saved at once.
    static void CheckEndless();
};

}  // namespace Kz9Tower
