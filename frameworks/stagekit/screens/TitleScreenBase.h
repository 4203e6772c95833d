#pragma once

#include "frameworks/stagekit/screens/SplashScreenBase.h"

namespace StageKit {

/// The game's title: its start button calls "startClick", and where that leads is the game's.
class TitleScreenBase : public SplashScreenBase {
public:
    static void Describe(engine::Type<TitleScreenBase>& type) {
        type.Base<ScreenBase>().Method("startClick", &TitleScreenBase::StartClick);
    }

    virtual void StartClick() = 0;
};

}  // namespace StageKit
