#include "games/hiddenobject/components/TrailFlight.h"

#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/movement/ParametricParabolicMovement.h"

namespace TrvHidden {
namespace {
constexpr float kGravity = 0.05f;
constexpr float kSpeed = 0.06f;
}  // namespace

TrailFlight::TrailFlight(int delayAppear, int delayDisplace, engine::Vec2 end, Steps steps)
    : m_delayAppear(delayAppear), m_delayDispalce(delayDisplace), m_end(end), m_steps(std::move(steps)) {}

TrailFlight::~TrailFlight() = default;

void TrailFlight::CreateTrail() {
    if (m_steps.sparkle) m_fx = m_steps.sparkle();
}

void TrailFlight::Update(float dt) {
    switch (m_stateTrail) {
        case STATE_WAITING_APPEAR:
            if ((m_time += dt) < static_cast<float>(m_delayAppear)) return;
            m_time = 0;
            CreateTrail();
            m_stateTrail = STATE_WAITING_DISPLACE;
            return;
        case STATE_WAITING_DISPLACE:
            if ((m_time += dt) < static_cast<float>(m_delayDispalce)) return;
            m_time = 0;
            OnActiveDisplace();
            m_stateTrail = STATE_MOVE_TRAIL;
            return;
        case STATE_MOVE_TRAIL:
            // Without its effect or its movement a trail waits here.
            if (!m_movement || !m_fx) return;
            m_movement->Update(dt);
            if (m_fx) m_fx->SetPosition(m_movement->x(), m_movement->y());
            return;
        default: return;
    }
}

void TrailFlight::OnActiveDisplace() {
    if (m_fx) m_fx->Free();
    m_fx = {};
    engine::Vec2 start;
    if (m_steps.departure) m_fx = m_steps.departure(start);
    m_movement =
        engine::MakeOwned<Pavo::ParametricParabolicMovement>(start.x, start.y, m_end.x, m_end.y, kGravity, kSpeed);
    m_movement->endCallback = {this, &TrailFlight::OnEndMovement};
}

void TrailFlight::OnEndMovement(Pavo::ParametricParabolicMovement&) {
    m_stateTrail = STATE_END_TRAIL;
    if (m_steps.arrival) m_steps.arrival();
}

void TrailFlight::Free() {
    if (m_movement) m_movement->Free();
    m_movement = nullptr;
    if (m_fx) m_fx->Free();
    m_fx = {};
}

}  // namespace TrvHidden
