#pragma once

#include "games/dance/stages/Glide.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Tressol::Nivra::Managers {

/// Two curtains that meet at `centerPos`. They are open where they stand as the scene starts.
class CurtainController final : public engine::Component {
public:
    static void Describe(engine::Type<CurtainController>& type);

    engine::Routine CloseCurtains(engine::Callback<> completion);
    engine::Routine OpenCurtains(engine::Callback<> completion);

    engine::Ref<engine::RectTransform> leftCurtain, rightCurtain, centerPos;
    engine::Curve curtainCurve = UsualGlideCurve();
    float curtainLerpTiming = kUsualGlideSeconds;

private:
    void OnStart() override;
    engine::Routine LerpCurtain(engine::Ref<engine::RectTransform> curtain, engine::Vec3 start, engine::Vec3 target);

    engine::Vec3 leftPos, rightPos;
};

}  // namespace Tressol::Nivra::Managers
