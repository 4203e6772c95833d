#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"

namespace NivraOstrell {

/// Lets the child choose how to look around, and goes on to the clue screen. Only content opens it.
class ScreenChoice final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenChoice>& type);

    void OnClickGyroEvent();
    void OnClickDragEvent();
    void CloseChoice();
};

}  // namespace NivraOstrell
