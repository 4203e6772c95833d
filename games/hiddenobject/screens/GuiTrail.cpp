#include "games/hiddenobject/screens/GuiTrail.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/movement/ParametricParabolicMovement.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace TrvHidden {
namespace {
constexpr float kGravity = 0.05f;
constexpr float kSpeed = 0.06f;
}  // namespace

GuiTrail::GuiTrail(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, Pavo::SScreen& owner)
    : m_delayAppear(delayAppear),
      m_delayDispalce(delayDisplace),
      m_ScreenParent(owner),
      m_vectorInit(from),
      m_vectorEnd(to) {}

engine::Owned<Pavo::ScreenTrail> GuiTrail::Make(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to,
                                                Pavo::SScreen& owner) {
    return engine::MakeOwned<GuiTrail>(delayAppear, delayDisplace, from, to, owner);
}

void GuiTrail::Update(float dt) {
    switch (m_stateTrail) {
        case STATE_WAITING_APPEAR:
            if ((m_time += dt) < static_cast<float>(m_delayAppear) || !m_ScreenParent) return;
            m_time = 0;
            m_fx = m_ScreenParent->CreateNanoEffectIn(m_ScreenParent->canvas()->gameObject(), "guiFxSparks1",
                                                      m_vectorInit.x, m_vectorInit.y, true);
            m_stateTrail = STATE_WAITING_DISPLACE;
            return;
        case STATE_WAITING_DISPLACE:
            if ((m_time += dt) < static_cast<float>(m_delayDispalce)) return;
            m_time = 0;
            OnActiveDisplace();
            m_stateTrail = STATE_MOVE_TRAIL;
            return;
        case STATE_MOVE_TRAIL:
            if (!m_movement || !m_fx) return;
            m_movement->Update(dt);
            if (m_fx) m_fx->SetPosition(m_movement->x(), m_movement->y());
            return;
        default: return;
    }
}

void GuiTrail::OnActiveDisplace() {
    if (m_fx) m_fx->Free();
    if (!m_ScreenParent) return;
    m_fx = m_ScreenParent->CreateNanoEffectIn(m_ScreenParent->canvas()->gameObject(), "FxQHTrail2", m_vectorInit.x,
                                              m_vectorInit.y, true);
    m_movement = engine::MakeOwned<Pavo::ParametricParabolicMovement>(m_vectorInit.x, m_vectorInit.y, m_vectorEnd.x,
                                                                      m_vectorEnd.y, kGravity, kSpeed);
    m_movement->endCallback = {this, &GuiTrail::OnEndMovement};
}

void GuiTrail::OnEndMovement(Pavo::ParametricParabolicMovement&) {
    m_stateTrail = STATE_END_TRAIL;
    if (m_ScreenParent) m_ScreenParent->OnUpdateCount();
    isAwaitingDelete = true;
}

void GuiTrail::Free() {
    if (m_movement) m_movement->Free();
    m_movement = nullptr;
    if (m_fx) m_fx->Free();
    m_fx = {};
}

}  // namespace TrvHidden
