#pragma once

#include <functional>

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// A button of the tower actions menu: four looks by clip suffix, a price, a label and a bar of an add-on's level,
/// and, for actions that spend energy, two taps: the first selects, the second confirms.
class GuiHudButton final : public Pavo::SScreen {
public:
    enum class ControlState { ENABLED = 0, DISABLED = 1, SELECTED = 2, LOCKED = 3 };
    using ControlAction = std::function<void(Pavo::GuiControl&)>;
    using StateChangeEvent = std::function<void(ControlState, GuiHudButton&)>;

    static constexpr std::string_view PREFIX_ACTIVE = "_n";
    static constexpr std::string_view PREFIX_INACTIVE = "_i";
    static constexpr std::string_view PREFIX_SELECTED = "_s";
    static constexpr std::string_view PREFIX_LOCK = "_lock";
    /// The add-on level bar's clips: this and the state's suffix.
    static constexpr std::string_view MOD_BAR_CLIP = "gui_hud_tower_modbar";

    GuiHudButton(std::string clipName, std::string controlName, std::string baseClip, int cost, ControlAction callback,
                 bool hasConfirm);

    const std::string& Name() const { return name; }
    /// The button's face, which carries its name.
    engine::Ref<Pavo::GuiControl> MainControl() const;
    ControlState State() const { return state; }
    void SetState(ControlState value);
    void SetEnabledState(bool enabled);
    void SetCost(int cost);
    void SetLabel(std::string_view textId);
    void ShowLabel(bool show);
    void SetClipName(std::string clip);
    /// The add-on level that the bar shows, from 0; -1 hides the bar.
    void SetModLevel(int level);
    int ModLevel() const { return m_modLevel; }
    void SetTint(float r, float g, float b, float a);

    std::vector<StateChangeEvent> onStateChange;

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
    void Refresh();
    void UpdateModBar();

    std::string name;
    bool hasConfirm;
    std::string m_btnClipName;
    ControlState state = ControlState::ENABLED;
    ControlAction m_callback;
    int cost;
    int m_modLevel = -1;
};

}  // namespace Kz9Tower
