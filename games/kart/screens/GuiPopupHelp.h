#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Pavo {
class GuiClip;
}

namespace Zipwick {

/// The paged help: the general pages, then one for each power-up that the configuration offers. A popup of the
/// pause, or the router's full screen "GuiHelp".
class GuiPopupHelp final : public Pavo::MenuScreen {
public:
    static constexpr int MAX_ITEMS = 6;  ///< General pages.
    static constexpr int MAX_POWERUPS = 24;

    GuiPopupHelp() : MenuScreen("mcGuiHelp") {}

    /// Wraps `page` into the pages there are.
    void ChangeIndex(int page);
    int Index() const { return index; }
    void OnFinishScreen() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    int PageCount() const;

    engine::Ref<Pavo::GuiClip> tutorialClip;
    int index = 0;
};

}  // namespace Zipwick
