#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "platform/scene/Single.h"

namespace Zipwick {

/// The first screen that takes presses: on to the modes, the trophies or the leaderboard.
class GuiMainMenu final : public Pavo::MenuScreen, public engine::Single<GuiMainMenu> {
public:
    explicit GuiMainMenu(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
};

}  // namespace Zipwick
