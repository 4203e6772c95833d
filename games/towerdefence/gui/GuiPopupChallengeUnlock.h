#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// The notice on the map after level 1 is won for the first time: the challenges are open now. Close ends it; the
/// map steps it, and frees it once it has finished.
class GuiPopupChallengeUnlock final : public Pavo::SScreen {
public:
    GuiPopupChallengeUnlock() : SScreen("mcGuiPopupUnlockedChallenge") {}

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
};

/// The notice on the map when the endless level opens, which the stars earned in the story unlock.
class GuiPopupEndlessUnlock final : public Pavo::SScreen {
public:
    GuiPopupEndlessUnlock() : SScreen("mcGuiPopupUnlockedEndless") {}

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
};

}  // namespace Kz9Tower
