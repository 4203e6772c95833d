#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/app/ScreenTools.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// A dialogue tray that rises, stays for three seconds and sinks again.
class ScreenGameplay final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenGameplay>& type);

    engine::Ref<engine::Text> objectiveCountText;
    engine::Ref<Tween> dialogueTray;

private:
    void Init() override;
};

}  // namespace NivraOstrell
