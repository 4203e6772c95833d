/*
 * Ties a TrailFlight to the screen that owns the trail. The flight keeps the timing, while the
 * steps given to it here make the sparkle, make the trail with its start point, and on arrival
 * tell the screen and raise isAwaitingDelete.
 */
#include "games/hiddenobject/screens/GuiTrail.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace TrvHidden {

GuiTrail::GuiTrail(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, Pavo::SScreen& owner)
    : m_ScreenParent(owner), m_vectorInit(from) {
    const auto effect = [this](const char* name) -> engine::Ref<Pavo::NanoEffect> {
        // Checked at the time a step runs, since the screen may be gone by then; the step then
        // yields no effect.
        if (!m_ScreenParent || !m_ScreenParent->canvas()) return nullptr;
        return m_ScreenParent->CreateNanoEffectIn(m_ScreenParent->canvas()->gameObject(), name, m_vectorInit.x,
                                                  m_vectorInit.y, true);
    };
    TrailFlight::Steps steps;
    // The steps outlive this constructor, so they copy the local `effect`; a reference to it would
    // dangle.
    steps.sparkle = [effect] { return effect("guiFxSparks1"); };
    steps.departure = [this, effect](engine::Vec2& start) {
        start = {m_vectorInit.x, m_vectorInit.y};
        return effect("FxQHTrail2");
    };
    steps.arrival = [this] {
        if (m_ScreenParent) m_ScreenParent->OnUpdateCount();
        isAwaitingDelete = true;
    };
    m_flight = engine::MakeOwned<TrailFlight>(delayAppear, delayDisplace, engine::Vec2{to.x, to.y}, std::move(steps));
}

GuiTrail::~GuiTrail() = default;

engine::Owned<Pavo::ScreenTrail> GuiTrail::Make(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to,
                                                Pavo::SScreen& owner) {
    return engine::MakeOwned<GuiTrail>(delayAppear, delayDisplace, from, to, owner);
}

}  // namespace TrvHidden
