/*
 * Counts a cooldown down in milliseconds and draws it as a progress from 1 to 0. Update,
 * StartCooldown, ResetCooldown and SetCooldownProgress all end in SetProgress, which slides the
 * mask, holds the fill still beneath it and, for a button with states, picks the face and calls
 * the OnCooldownOver listeners. A press does not start the cooldown by itself; that is left to the
 * callback or the owner.
 */
#include "games/towerdefence/gui/GuiMaskButton.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "games/towerdefence/core/Constants.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Mask.h"

namespace Kz9Tower {
namespace {

constexpr float kDisabledAlpha = 0.4f;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

GuiMaskButton::GuiMaskButton(std::string clipName, std::string controlName, float radius, bool hasStates,
                             ControlAction callback)
    : SScreen(std::move(clipName)),
      m_callback(std::move(callback)),
      m_hasStates(hasStates),
      m_name(std::move(controlName)),
      m_radius(radius) {}

void GuiMaskButton::OnCreate() {
    m_maxY = 0;
    m_minY = -m_radius;
    m_base = GetControl<Pavo::GuiClip>("mcGuiBase");
    m_fill = GetControl<Pavo::GuiClip>("mcGuiFill");
    if (m_base && m_base->gameObject()) {
        engine::SceneObject& mask = m_base->gameObject()->AddChild("Mask");
        mask.AddComponent<engine::RectMask>();
        mask.rect().SetSize({m_radius, m_radius});
        maskObj = mask;
        if (m_fill && m_fill->gameObject()) {
            m_fill->gameObject()->transform().SetParent(mask.transform(), engine::Keep::Local);
            m_fill->gameObject()->transform().SetLocalPosition({0, 0, 0});
        }
        // The travel follows the mask's scale: radius 100 at scale 0.5 gives a range from -50 to
        // 0.
        m_minY *= mask.transform().localScale().x;
    }
    if (const auto button = GetControl("mcGuiBtn")) {
        button->SetName(m_name);
        if (button->gameObject()) button->gameObject()->SetName(m_name);
    }
    SetProgress(0);
}

// Frame 0 means none was set: it is remembered, but the face stays as it is.
void GuiMaskButton::ShowFrame(int frame) {
    m_frame = frame;
    if (m_base && frame > 0) m_base->GotoAndStop(frame);
}

void GuiMaskButton::SetProgress(float progress) {
    m_progress = progress;
    const float t = std::clamp(progress, 0.f, 1.f);
    // With a range from -50 to 0 and no offset, a progress of 0.25 gives y = -37.5.
    const float y = yOffset + m_minY + (m_maxY - m_minY) * t;
    if (maskObj) {
        maskObj->transform().SetLocalPosition({0, y, 0});
        // The fill is the mask's child, so it is moved back by as much as the mask moved. At y =
        // -37.5 and scale 0.5 it goes to +75, which is 37.5 in the mask's parent.
        const float scale = maskObj->transform().localScale().x;
        if (m_fill && m_fill->gameObject() && scale != 0)
            m_fill->gameObject()->transform().SetLocalPosition({0, -y / scale, 0});
    }
    if (!m_hasStates) return;
    if (m_progress > 0) {
        ShowMask(true, false);
        ShowFrame(m_disabledFrame);
        return;
    }
    ShowMask(false, false);
    // The list is copied so that a listener may change it. Listeners run whenever progress is set
    // to 0 or less, which includes OnCreate, SetMainFrames and unlocking a ready button.
    const std::vector<CooldownAction> listeners = OnCooldownOver;
    for (const CooldownAction& listener : listeners) listener(*this);
    ShowFrame(m_enabledFrame);
}

void GuiMaskButton::SetCooldownProgress(float fraction) {
    // With a duration of 8000, a fraction of 0.25 leaves 2000 ms to run.
    m_cooldownTimer = m_cooldownDuration * fraction;
    SetProgress(fraction);
}

void GuiMaskButton::StartCooldown() {
    m_cooldownTimer = m_cooldownDuration;
    SetProgress(1);
    // Without states SetProgress leaves the mask's visibility alone, so it is shown here.
    ShowMask(true, true);
}

void GuiMaskButton::ResetCooldown() {
    m_cooldownTimer = 0;
    SetProgress(0);
    ShowMask(false, true);
}

void GuiMaskButton::ShowMask(bool show, bool resetPosition) {
    if (!maskObj) return;
    maskObj->SetActive(show);
    if (resetPosition) maskObj->transform().SetLocalPosition({0, yOffset, 0});
}

void GuiMaskButton::Update(float dt) {
    // The cooldown runs on the engine's own frame time, not the framework's clamped step.
    if (m_cooldownTimer > 0 && m_cooldownDuration > 0) {
        // Stopping at 0 makes the last step report a progress of exactly 0, after which the timer
        // no longer runs.
        m_cooldownTimer = std::max(m_cooldownTimer - engine::Time::Delta() * kMillisecondsPerSecond, 0.f);
        SetProgress(m_cooldownTimer / m_cooldownDuration);
    }
    SScreen::Update(dt);
}

void GuiMaskButton::SetMainFrames(int enabled, int disabled, int locked, int selected) {
    m_enabledFrame = enabled;
    m_disabledFrame = disabled;
    m_lockedFrame = locked;
    m_selectedFrame = selected;
    if (!m_isLocked)
        SetProgress(m_progress);
    else if (m_lockedFrame > 0)
        ShowFrame(m_lockedFrame);
}

void GuiMaskButton::SetLocked(bool locked) {
    m_isLocked = locked;
    if (!locked) {
        SetProgress(m_progress);
        return;
    }
    if (m_lockedFrame > 0) ShowFrame(m_lockedFrame);
}

void GuiMaskButton::SetSelected(bool selected) {
    if (selected)
        ShowFrame(m_selectedFrame);
    else
        ShowFrame(m_progress > 0 ? m_disabledFrame : m_enabledFrame);
}

void GuiMaskButton::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SetAlpha(enabled ? 1 : kDisabledAlpha);
}

void GuiMaskButton::OnClickControl(Pavo::GuiControl& control) {
    if (m_isLocked || !m_enabled) return;
    if (m_cooldownTimer > 0) {
        // Still cooling down: the press only clicks.
        Pavo::SApplication::PlaySound(Constants::SND_CLICK, 1);
        return;
    }
    SScreen::OnClickControl(control);
    // This comes before the callback, so a cooldown started there can replace the selected face.
    if (m_cooldownDuration > 0) ShowFrame(m_selectedFrame);
    if (m_callback) m_callback(control);
}

}  // namespace Kz9Tower
