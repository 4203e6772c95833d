#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Owned.h"

namespace Pavo {
class DisplayObject;
class Interpolate;
}  // namespace Pavo

namespace TrvHidden {

/// Jiggles a display object around its rest place: legs of 40 ms out to a random diagonal offset and back, without
/// end or for a set number of legs. Its owner steps it in milliseconds.
///
///     m_shake = engine::MakeOwned<Shake>(*clock, 6);
///     m_shake->ActiveShake();
class Shake final : public engine::Object {
public:
    static constexpr int kLegMs = 40;

    /// `frecuency` legs after the first; 0 shakes without end.
    Shake(Pavo::DisplayObject& clip, int strong = 5, int frecuency = 0, engine::Callback<Shake&> completed = nullptr);
    ~Shake() override;

    /// Starts it, unless it is shaking already.
    void ActiveShake();
    void Update(float dt);
    /// Stops where it is.
    void Free();

    void OnActionShake(bool active);

    engine::Callback<Shake&> OnCompleted;

private:
    void OnUpdateShake(Pavo::Interpolate& move);
    void OnCompletedShake(Pavo::Interpolate& move);

    float m_posClockX = 0, m_posClockY = 0;
    float m_nextPosClockX = 0, m_nextPosClockY = 0;
    int m_strong;
    int m_frecuency;
    int m_countFrecuency = 0;
    bool m_actionShake = true;
    engine::Ref<Pavo::DisplayObject> m_clip;
    engine::Owned<Pavo::Interpolate> m_shake;
};

}  // namespace TrvHidden
