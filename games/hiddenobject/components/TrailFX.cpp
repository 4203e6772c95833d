#include "games/hiddenobject/components/TrailFX.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"

namespace TrvHidden {
namespace {
constexpr const char* kTrail = "FxQHTrail";
}  // namespace

TrailFX::TrailFX(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to, GuiGame& gui)
    : m_guiParent(gui), m_vectorFx(from) {
    TrailFlight::Steps steps;
    steps.sparkle = [this]() -> engine::Ref<Pavo::NanoEffect> {
        if (!m_guiParent || !m_guiParent->canvasEffects()) return nullptr;
        return m_guiParent->CreateNanoEffectIn(m_guiParent->canvasEffects()->gameObject(), kTrail, m_vectorFx.x,
                                               m_vectorFx.y, true);
    };
    steps.departure = [this](engine::Vec2& start) -> engine::Ref<Pavo::NanoEffect> {
        if (!m_guiParent || !m_guiParent->canvasEffects() || !m_guiParent->canvasHud()) return nullptr;
        // The flight starts where the sparkle was, in the HUD's space, where the counter is.
        const engine::Vec3 world = m_guiParent->canvasEffects()->gameObject()->transform().TransformPoint(m_vectorFx);
        const engine::Vec3 local = m_guiParent->canvasHud()->gameObject()->transform().InverseTransformPoint(world);
        start = {local.x, local.y};
        return m_guiParent->CreateNanoEffectIn(m_guiParent->canvasHud()->gameObject(), kTrail, start.x, start.y, true);
    };
    steps.arrival = [this] {
        if (m_guiParent && m_guiParent->game()) {
            if (const auto hud = m_guiParent->game()->hudGame(); hud && hud->panel())
                hud->panel()->OnUpdateHiddenCount();
        }
        isAwaitingDelete = true;
    };
    m_flight = engine::MakeOwned<TrailFlight>(delayAppear, delayDisplace, engine::Vec2{to.x, to.y}, std::move(steps));
}

TrailFX::~TrailFX() = default;

}  // namespace TrvHidden
