/*
 * Moves a transform one step a frame along a curve, asking for both ends again at each step.
 */
#include "games/dance/stages/Glide.h"

#include "platform/core/Time.h"

namespace Tressol::Nivra::Managers {

engine::Curve UsualGlideCurve() { return engine::Curve::EaseInOut(0, 0.2f, 0.8f, 1); }

engine::Routine Glide(engine::Ref<engine::Transform> moved, GlideEnd start, GlideEnd target, engine::Curve curve,
                      float seconds) {
    for (float time = 0; time < 1;) {
        // Zero or negative seconds add a whole 1, so one step ends the move.
        time += seconds > 0 ? engine::Time::Delta() / seconds : 1;
        moved->SetPosition(engine::Lerp(start(), target(), curve.Evaluate(time)));
        co_await engine::NextFrame();
    }
}

}  // namespace Tressol::Nivra::Managers
