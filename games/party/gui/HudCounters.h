#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace QEL::Gui {

/// A small panel of the HUD that counts rounds: "Round #" in the HUD's objective holder.
class GuiCounterRounds final : public Pavo::SScreen {
public:
    explicit GuiCounterRounds(int value) : SScreen("mcGuiHudInfoRounds"), m_value(value) {}
    void SetupValues(int value);

private:
    void OnCreate() override;

    int m_value;
};

/// The target of a counting game, as a popup of the HUD: the colour to count and how many.
class GuiCountReactObjective final : public Pavo::SScreen {
public:
    GuiCountReactObjective(int toadsToWin, int colorIdx)
        : SScreen("mcGuiCountReactIntro"), m_toadsToWin(toadsToWin), m_colorIdx(colorIdx) {}
    void SetupValues(int toadsToWin, int colorIdx);

private:
    void OnCreate() override;

    int m_toadsToWin;
    int m_colorIdx;
};

}  // namespace QEL::Gui
