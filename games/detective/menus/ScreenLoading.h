#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/app/ScreenTools.h"

namespace NivraOstrell {

/// The town's map, with the heroine at the place that is being loaded, and a bar for the download.
class ScreenLoading final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenLoading>& type);

    engine::Ref<engine::RectTransform> holder;

private:
    void Init() override;
    void Update(float dt) override;
    void DropMarker();
    void FitToHolder();

    engine::Ref<Tween> footer;
    engine::Ref<Tween> bar;
    engine::Ref<Tween> map;
    engine::Ref<Tween> character;
    engine::Ref<Tween> glow;
    float baseWidth = 1;
    float phase = 0;
};

}  // namespace NivraOstrell
