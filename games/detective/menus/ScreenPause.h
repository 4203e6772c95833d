/*
 * Adds a mute button with two pictures and a fitted body to the shared pause screen.
 */
#pragma once

#include "frameworks/stagekit/screens/PauseScreenBase.h"
#include "games/detective/app/ScreenTools.h"
#include "games/detective/mystery/MysteryScript.h"

namespace NivraOstrell {

class ScreenPause final : public StageKit::PauseScreenBase {
public:
    static void Describe(engine::Type<ScreenPause>& type);

    void OnMuteClick();

    Sprites muteButtonSprites;  ///< Muted, then with sound.

private:
    void Init() override;
    void Update(float dt) override;
    void ShowMuted(bool muted) override;

    // Bound in `Init`, which must come before the first `Fit` in `Update`.
    FittedBody body;
};

}  // namespace NivraOstrell
