#pragma once

#include "frameworks/qzv/tween/Tweener.h"
#include "platform/scene/Component.h"

namespace Jetvane {

/// How the straight track is bent on the screen. It lies on the object "Main".
class OffsetManager final : public engine::Component {
public:
    static void Describe(engine::Type<OffsetManager>& type);

    // Linear. Each stops whichever of the three is running.
    QZV::TweenStep& TweenX(float value, float time, float delay) { return TweenAxis("offsetX", value, time, delay); }
    QZV::TweenStep& TweenY(float value, float time, float delay) { return TweenAxis("offsetY", value, time, delay); }
    QZV::TweenStep& TweenZ(float value, float time, float delay) { return TweenAxis("offsetZ", value, time, delay); }

    engine::Vec3 offset;  ///< The shaders' "_Offset".
    float distance = 0;   ///< Their "_Dist".

private:
    void OnUpdate() override;
    QZV::TweenStep& TweenAxis(const char* axis, float value, float time, float delay);

    QZV::Tweener tweener;
};

}  // namespace Jetvane
