#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {
class GuiClip;
}

namespace Kz9Tower {

/// A round button with a cooldown: after use a fill slides away under a square mask, in real time, and the button
/// takes no press until it is ready again. Its face clip "mcGuiBase" shows one frame for each of ready, cooling
/// down, locked and selected; "mcGuiFill" and the tappable "mcGuiBtn" come from the same layout.
class GuiMaskButton final : public Pavo::SScreen {
public:
    using ControlAction = std::function<void(Pavo::GuiControl&)>;
    using CooldownAction = std::function<void(GuiMaskButton&)>;

    GuiMaskButton(std::string clipName, std::string controlName, float radius, bool hasStates, ControlAction callback);

    void Update(float dt) override;

    float GetProgress() const { return m_progress; }
    /// 1 is a cooldown just started, 0 a ready button; beyond either end it is drawn as that end.
    void SetProgress(float progress);
    void SetCooldownProgress(float fraction);
    void SetCooldownTime(float milliseconds) { m_cooldownDuration = milliseconds; }
    void StartCooldown();
    void ResetCooldown();
    void ShowMask(bool show, bool resetPosition);
    void SetMainFrames(int enabled, int disabled, int locked, int selected);
    void SetLocked(bool locked);
    bool IsLocked() const { return m_isLocked; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    void SetSelected(bool selected);
    const std::string& GetName() const { return m_name; }
    int Frame() const { return m_frame; }

    float yOffset = 0;
    std::vector<CooldownAction> OnCooldownOver;

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
    void ShowFrame(int frame);

    engine::Ref<engine::SceneObject> maskObj;
    engine::Ref<Pavo::GuiClip> m_fill;
    engine::Ref<Pavo::GuiClip> m_base;
    ControlAction m_callback;
    bool m_hasStates;
    std::string m_name;
    float m_radius;
    float m_minY = 0;
    float m_maxY = 0;
    float m_progress = 0;
    float m_cooldownDuration = -1;
    float m_cooldownTimer = -1;
    int m_enabledFrame = 2;
    int m_disabledFrame = 1;
    int m_lockedFrame = 0;
    int m_selectedFrame = 0;
    int m_frame = 0;
    bool m_isLocked = false;
    bool m_enabled = true;
};

}  // namespace Kz9Tower
