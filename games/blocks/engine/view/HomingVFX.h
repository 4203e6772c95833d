#pragma once

#include <vector>
#include "frameworks/pavo/util/Effect.h"
#include "games/blocks/engine/board/Cell.h"
#include "platform/core/Owned.h"

namespace BlockBoard {

/// An effect that curves towards a point, heads straight in for the last stretch, and calls back when it is there.
/// Its owner updates it, in milliseconds, and frees it.
class HomingVFX final : public engine::Object {
public:
    using CallbackHomingVFX = engine::Callback<Position>;  ///< With the board cell of the target.
    using CallbackHomingVFXonHud = engine::Callback<engine::Vec3>;

    HomingVFX(std::string_view effectName, engine::Vec3 start, engine::Vec3 end, CallbackHomingVFX endCallback = {});

    /// Also slows it down, and bends all such flights the same way.
    void SetCallbackOnHud(CallbackHomingVFXonHud callback, engine::Vec3 point);
    void Update(float dt);
    void Free();

    bool isDone = false;

private:
    void SetAngleAndSpped();
    void Arrive();

    engine::Ref<Pavo::Effect> m_vfx;
    engine::Vec3 m_position;
    engine::Vec3 m_end;
    engine::Vec3 m_velocity;
    float m_speed;
    float m_angleOffset;
    float m_changeTimer = 0;
    CallbackHomingVFX m_endCallback;
    CallbackHomingVFXonHud m_endCallbackonHud;
    engine::Vec3 m_posOnHud;
};

/// The flights of one owner.
class Flights {
public:
    HomingVFX& Add(engine::Owned<HomingVFX> flight) { return *flights.emplace_back(std::move(flight)); }
    bool IsEmpty() const { return flights.empty(); }
    /// Newest first. Drops those that have arrived.
    void Update(float dt);
    void Free();

private:
    std::vector<engine::Owned<HomingVFX>> flights;
};

}  // namespace BlockBoard
