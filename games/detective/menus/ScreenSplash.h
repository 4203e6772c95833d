#pragma once

#include "frameworks/stagekit/screens/TitleScreenBase.h"
#include "games/detective/app/ScreenTools.h"

namespace NivraOstrell {

/// The title, with the button that leads to the home screen.
class ScreenSplash final : public StageKit::TitleScreenBase {
public:
    static void Describe(engine::Type<ScreenSplash>& type) { type.Base<TitleScreenBase>(); }

    void StartClick() override;

private:
    void Init() override;
    void Update(float dt) override;

    engine::Ref<Tween> glow1;
    engine::Ref<Tween> glow2;
    float phase1 = 0;
    float phase2 = 0;
};

}  // namespace NivraOstrell
