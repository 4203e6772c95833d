#include "games/hiddenobject/components/TrailFX.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/movement/ParametricParabolicMovement.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"

namespace TrvHidden {
namespace {
constexpr float kGravity = 0.05f;
constexpr float kSpeed = 0.06f;
constexpr const char* kTrail = "FxQHTrail";
}  // namespace

TrailFX::TrailFX(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, GuiGame& gui)
    : m_delayAppear(delayAppear), m_delayDispalce(delayDisplace), m_guiParent(gui), m_vectorFx(from), m_vectorEnd(to) {}

TrailFX::~TrailFX() = default;

void TrailFX::CreateTrail() {
    if (!m_guiParent || !m_guiParent->canvasEffects()) return;
    m_fx = m_guiParent->CreateNanoEffectIn(m_guiParent->canvasEffects()->gameObject(), kTrail, m_vectorFx.x,
                                           m_vectorFx.y, true);
}

void TrailFX::Update(float dt) {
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
            if (!m_movement || !m_fx) return;
            m_movement->Update(dt);
            if (m_fx) m_fx->SetPosition(m_movement->x(), m_movement->y());
            return;
        default: return;
    }
}

void TrailFX::OnActiveDisplace() {
    if (m_fx) m_fx->Free();
    m_fx = {};
    if (!m_guiParent || !m_guiParent->canvasEffects() || !m_guiParent->canvasHud()) return;
    const engine::Vec3 world = m_guiParent->canvasEffects()->gameObject()->transform().TransformPoint(m_vectorFx);
    const engine::Vec3 start = m_guiParent->canvasHud()->gameObject()->transform().InverseTransformPoint(world);
    m_fx = m_guiParent->CreateNanoEffectIn(m_guiParent->canvasHud()->gameObject(), kTrail, start.x, start.y, true);
    m_movement = engine::MakeOwned<Pavo::ParametricParabolicMovement>(start.x, start.y, m_vectorEnd.x, m_vectorEnd.y,
                                                                      kGravity, kSpeed);
    m_movement->endCallback = {this, &TrailFX::OnEndMovement};
}

void TrailFX::OnEndMovement(Pavo::ParametricParabolicMovement&) {
    m_stateTrail = STATE_END_TRAIL;
    if (m_guiParent && m_guiParent->game()) {
        if (const auto hud = m_guiParent->game()->hudGame(); hud && hud->panel()) hud->panel()->OnUpdateHiddenCount();
    }
    isAwaitingDelete = true;
}

void TrailFX::Free() {
    if (m_movement) m_movement->Free();
    m_movement = nullptr;
    if (m_fx) m_fx->Free();
    m_fx = {};
}

}  // namespace TrvHidden
