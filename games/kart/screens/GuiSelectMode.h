#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "platform/scene/Single.h"

namespace Pavo {
class GuiClip;
class SAnimation;
}  // namespace Pavo

namespace Zipwick {

class GuiTextButton;

/// The hub of the modes: grand prix and free race (each through the difficulty), time trial, the racers, the
/// leaderboard and the settings. The game comes back here after a race.
class GuiSelectMode final : public Pavo::MenuScreen, public engine::Single<GuiSelectMode> {
public:
    static constexpr int NUM_BG_IMAGES = 3;

    GuiSelectMode() : MenuScreen("mcGuiScreenSelectMode") {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    /// The difficulty or the settings closed: the mode buttons take presses again.
    void DropPopup() override;
    void Free() override;
    void OnBgAnimationEnd(Pavo::SAnimation& clip);

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnTextButton(Pavo::GuiControl& control) { OnUIPress(control, nullptr); }

    std::vector<engine::Owned<GuiTextButton>> textButtons;
    engine::Ref<Pavo::GuiClip> m_bgImg;
    int imgIndex = 0;
};

}  // namespace Zipwick
