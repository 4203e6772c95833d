#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"

namespace NivraOstrell {

/// Celebrates a solved mystery. Once its closing lines have been said, a tap leads back to the menu.
class ScreenReward final : public StageKit::ScreenBase {
private:
    void Init() override;
    void OnAnimEnd(const std::string& message);
    void SayClosingLines();
    void OnVOEnd();
    void OnTap();

    bool allowInput = false;
    bool voLaunched = false;
    bool voFinished = false;
};

}  // namespace NivraOstrell
