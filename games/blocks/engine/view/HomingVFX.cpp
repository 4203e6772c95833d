/*
 * Flies an effect to a point on a curve, by aiming to one side of the target until it is near.
 * `SetAngleAndSpped` works out the velocity, `Update` moves along it, and `Arrive` calls back and
 * frees the effect. `Flights` owns a group of them and drops each one that is done.
 */
#include "games/blocks/engine/view/HomingVFX.h"

#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/view/Platform.h"

namespace BlockBoard {
namespace {

using namespace engine;

constexpr float kSpeed = 0.05f;  // Units a millisecond.
constexpr float kSpeedToHud = 0.025f;
constexpr float kBendDegrees = 45;
constexpr float kStraightStretch = 5;
constexpr float kAccuracy = 2;
constexpr float kTimeToChange = 0.25f;

}  // namespace

HomingVFX::HomingVFX(std::string_view effectName, Vec3 start, Vec3 end, CallbackHomingVFX endCallback)
    : m_vfx(Platform::CreateEffect(effectName, start.x, start.y)),
      m_position(start),
      m_end(end),
      m_speed(kSpeed),
      m_angleOffset(Pavo::Common::RandomInt(0, 1) == 0 ? kBendDegrees : -kBendDegrees),
      m_endCallback(std::move(endCallback)) {
    SetAngleAndSpped();
    if (!m_vfx) return;
    m_vfx->transform().SetPosition(start);
    m_vfx->deleteOnEnd = false;
    if (const engine::Ref<engine::ParticleSystem> particles = m_vfx->Particles()) particles->Play();
}

void HomingVFX::SetCallbackOnHud(CallbackHomingVFXonHud callback, Vec3 point) {
    m_endCallbackonHud = std::move(callback);
    m_posOnHud = point;
    // The velocity from the constructor stays in force until `SetAngleAndSpped` next runs; only
    // then do the new speed and bend count.
    m_speed = kSpeedToHud;
    m_angleOffset = kBendDegrees;
}

void HomingVFX::SetAngleAndSpped() {
    m_changeTimer = 0;
    const Vec3 way = m_end - m_position;
    // Beyond 5 units the flight heads 45 degrees off the target, so it closes in at about 0.7 of
    // its speed. Within 5 it heads straight in.
    const Quat bend = Quat::Euler(Vec3{0, 0, way.Length() > kStraightStretch ? m_angleOffset : 0});
    m_velocity = bend * way.Normalized() * m_speed;
}

void HomingVFX::Update(float dt) {
    if (isDone) return;
    const float distance = Distance(m_position, m_end);
    if (distance < kAccuracy) return Arrive();

    // On a slow device a whole step could jump over the target for ever.
    m_position += ClampLength(m_velocity * dt, distance);
    if (m_vfx) m_vfx->transform().SetPosition(m_position);
    m_changeTimer += dt;
    if (m_changeTimer >= kTimeToChange) SetAngleAndSpped();
}

void HomingVFX::Arrive() {
    // Undoes `WorldOf` for the target, not for the place where the flight stopped, which may be up
    // to 2 units away. A target at (-1, 8) gives column 3, row 3.
    m_endCallback({Math::ToInt(m_end.x) - BOARD_X, Math::ToInt(BOARD_Y - m_end.y)});
    m_endCallbackonHud(m_posOnHud);
    isDone = true;
    Free();
}

void HomingVFX::Free() {
    m_endCallback = nullptr;
    m_endCallbackonHud = nullptr;
    if (const Ref<Pavo::Effect> vfx = std::exchange(m_vfx, nullptr)) vfx->Delete(0);
}

void Flights::Update(float dt) {
    // The index starts from the size at entry, so a flight that a callback adds waits for the next
    // update.
    for (std::size_t i = flights.size(); i-- > 0;) flights.at(i)->Update(dt);
    std::erase_if(flights, [](const Owned<HomingVFX>& flight) { return flight->isDone; });
}

void Flights::Free() {
    for (const Owned<HomingVFX>& flight : std::exchange(flights, {})) flight->Free();
}

}  // namespace BlockBoard
