#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// The overlay of a story level's entry cutscene. Its "mcGuiBtnSkip" plays it out, and its end skips the rest of the
/// entry: the level starts.
class GuiHudDialogue final : public Pavo::SScreen {
public:
    GuiHudDialogue() : SScreen("mcGuiHudCutscene") {}

private:
    void OnClickControl(Pavo::GuiControl& control) override;
    void OnFinishScreen() override;
};

}  // namespace Kz9Tower
