#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// The banner of a trophy just earned: its picture and its line. It waits for no tap: it plays in, and out again.
class GuiPopupTrophy final : public Pavo::SScreen {
public:
    explicit GuiPopupTrophy(int trophyId) : SScreen("mcGuiPopupNewtrophy"), trophyId(trophyId) {}

    const int trophyId;

private:
    void OnCreate() override;
    void OnStopScreen() override;
};

}  // namespace Kz9Tower
