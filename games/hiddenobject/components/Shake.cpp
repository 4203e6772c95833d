#include "games/hiddenobject/components/Shake.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"

namespace TrvHidden {
namespace {

float RandomSign() { return Pavo::Common::RandomInt(1, 2) == 1 ? 1.f : -1.f; }

}  // namespace

Shake::Shake(Pavo::DisplayObject& clip, int strong, int frecuency, engine::Callback<Shake&> completed)
    : OnCompleted(std::move(completed)),
      m_posClockX(clip.x()),
      m_posClockY(clip.y()),
      m_nextPosClockX(clip.x()),
      m_nextPosClockY(clip.y()),
      m_strong(strong),
      m_frecuency(frecuency),
      m_clip(clip),
      m_shake(engine::MakeOwned<Pavo::Interpolate>()) {
    m_shake->OnUpdate = {this, &Shake::OnUpdateShake};
    m_shake->OnCompleted = {this, &Shake::OnCompletedShake};
}

Shake::~Shake() = default;

void Shake::ActiveShake() {
    if (!m_shake || !m_shake->hasComplete) return;
    m_countFrecuency = 0;
    m_actionShake = true;
    OnActionShake(true);
}

void Shake::OnActionShake(bool active) {
    const auto strong = static_cast<float>(m_strong);
    float fromX = m_nextPosClockX, fromY = m_nextPosClockY, toX = m_posClockX, toY = m_posClockY;
    if (active) {
        fromX = m_posClockX;
        fromY = m_posClockY;
        m_nextPosClockX = m_posClockX + strong * RandomSign();
        m_nextPosClockY = m_posClockY + strong * RandomSign();
        toX = m_nextPosClockX;
        toY = m_nextPosClockY;
    }
    m_shake->SetValues(kLegMs, 0, {{"x", fromX}, {"y", fromY}}, {{"x", toX}, {"y", toY}},
                       Pavo::TweenEasing::LinearNone);
    m_shake->Start();
}

void Shake::OnUpdateShake(Pavo::Interpolate& move) {
    if (m_clip) m_clip->SetPosition(move.values.at("x"), move.values.at("y"));
}

void Shake::OnCompletedShake(Pavo::Interpolate&) {
    if (m_frecuency > 0 && ++m_countFrecuency > m_frecuency) {
        if (OnCompleted) OnCompleted(*this);
        return;
    }
    m_actionShake = !m_actionShake;
    OnActionShake(m_actionShake);
}

void Shake::Update(float dt) {
    if (m_shake) m_shake->Update(dt);
}

void Shake::Free() {
    if (m_shake) m_shake->Free();
    m_shake = nullptr;
}

}  // namespace TrvHidden
