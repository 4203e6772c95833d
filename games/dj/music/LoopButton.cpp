/*
 * Shows one loop's state on its button and passes taps on. The manager calls Init once the button
 * is cloned, then sets arc, brightness and scale from its own update. The button decides nothing
 * about playing and only sends its index back through StartLoop.
 */
#include "games/dj/music/LoopButton.h"

#include "games/dj/music/LoopManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Dj {
namespace {

constexpr float kWaitingArcShade = 0.6f;

// Alpha becomes 1 whatever the loop's colour holds, so a shade changes brightness, not
// transparency.
engine::Color Times(engine::Color color, float multiple) {
    return {color.r * multiple, color.g * multiple, color.b * multiple, 1};
}

}  // namespace

void LoopButton::Describe(engine::Type<LoopButton>& type) {
    type.Field("m_icon", &LoopButton::m_icon)
        .Field("m_radialFill", &LoopButton::m_radialFill)
        .Field("m_radialFillBacking", &LoopButton::m_radialFillBacking)
        .Field("m_locked", &LoopButton::m_locked)
        .Field("circleSprite", &LoopButton::circleSprite)
        .Field("LoopIndex", &LoopButton::LoopIndex)
        .Method("StartLoop", &LoopButton::StartLoop);
}

void LoopButton::Init(LoopManager& loopManager, const AudioLoop& loop, int index, bool locked) {
    manager = loopManager;
    LoopIndex = index;
    // Must be stored before SetColorMultiple below, which shades this colour.
    color = loop.color;
    if (m_locked) m_locked->SetActive(locked);
    if (const engine::Ref<engine::Button> button = object().GetComponent<engine::Button>())
        button->SetInteractable(!locked);
    // A loop without an icon keeps the one of the template.
    if (m_icon && loop.icon) m_icon->sprite = loop.icon;
    const engine::Ref<engine::Image> shape = object().GetComponent<engine::Image>();
    if (loop.oneShot) {
        if (shape && circleSprite) shape->sprite = circleSprite;
        if (m_radialFillBacking) m_radialFillBacking->object().SetActive(false);
    }
    SetColorMultiple(LoopManager::LoopColorMultiple_Inactive);
    if (m_radialFill) m_radialFill->fillAmount = 0;
}

void LoopButton::StartLoop() {
    // The manager checks the lock again, so a call that does not come from a tap is refused as
    // well.
    if (manager) manager->PlayLoopInSet(LoopIndex);
}

void LoopButton::SetArc(float fraction, bool active) {
    if (!m_radialFill) return;
    m_radialFill->color = active ? color.WithAlpha(1) : Times(color, kWaitingArcShade);
    m_radialFill->fillAmount = fraction;
}

void LoopButton::SetColorMultiple(float multiple) {
    if (const engine::Ref<engine::Image> shape = object().GetComponent<engine::Image>())
        shape->color = Times(color, multiple);
}

void LoopButton::SetPulse(float scale) { transform().SetLocalScale({scale, scale, scale}); }

}  // namespace Dj
