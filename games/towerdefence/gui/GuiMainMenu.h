#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

/// The title screen: the game's logos and the title music, Play, the trophies, sound on and off, and a fresh start of
/// the save, asked first.
class GuiMainMenu final : public Pavo::MenuScreen {
public:
    explicit GuiMainMenu(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void Free() override;

private:
    void OnCreate() override;
    engine::Owned<Pavo::GuiControl> CreateCustomControlContainer(const std::string& name, const engine::Json& data,
                                                                 Pavo::DisplayObject& container, float x,
                                                                 float y) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    void AskToReset();

    std::vector<engine::Owned<Pavo::DisplayObject>> logos;
};

}  // namespace Kz9Tower
