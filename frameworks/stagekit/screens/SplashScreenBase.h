#pragma once

#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/screens/ScreenBase.h"

namespace StageKit {

/// A title or menu screen: when it has closed, it asks the game to play.
class SplashScreenBase : public ScreenBase {
protected:
    void OnCloseComplete() override { Hub().eventFlow.Raise(FLOW_EVENT::SPLASH_PLAY); }
};

}  // namespace StageKit
