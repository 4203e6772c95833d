#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"

namespace StageKit {

/// What every pause screen does. A game binds its own buttons to these.
class PauseScreenBase : public ScreenBase {
public:
    // Only the first of these counts, so two fingers cannot both resume and quit.
    void Resume();
    void Quit();
    /// Saves the switch if the profile says so.
    void SetMuted(bool muted);

protected:
    void Init() override;

    /// Called when the screen starts, and after each change.
    virtual void ShowMuted(bool muted) = 0;

private:
    bool isLeaving = false;
};

}  // namespace StageKit
