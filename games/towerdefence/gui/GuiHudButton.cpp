/*
 * Drives a button from a single state: the state's suffix picks the clip of the face and of the
 * add-on bar, and decides what a tap does. Changes of state go through SetState, which redraws the
 * button before it tells the listeners. The face is found by the button's own name, which it
 * receives in OnCreate, so the look can only be applied from then on.
 */
#include "games/towerdefence/gui/GuiHudButton.h"

#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"

namespace Kz9Tower {
namespace {

constexpr const char* kModBar = "mcGuiModBar";
/// The bar's frame for add-on level 0; each level after it one frame on.
constexpr int kFirstLevelFrame = 2;

std::string_view SuffixOf(GuiHudButton::ControlState state) {
    switch (state) {
        case GuiHudButton::ControlState::ENABLED: return GuiHudButton::PREFIX_ACTIVE;
        case GuiHudButton::ControlState::DISABLED: return GuiHudButton::PREFIX_INACTIVE;
        case GuiHudButton::ControlState::SELECTED: return GuiHudButton::PREFIX_SELECTED;
        case GuiHudButton::ControlState::LOCKED: return GuiHudButton::PREFIX_LOCK;
    }
    // Reached only by a value outside the enum, which then looks enabled.
    return GuiHudButton::PREFIX_ACTIVE;
}

}  // namespace

GuiHudButton::GuiHudButton(std::string clipName, std::string controlName, std::string baseClip, int cost,
                           ControlAction callback, bool hasConfirm)
    : SScreen(std::move(clipName)),
      name(std::move(controlName)),
      hasConfirm(hasConfirm),
      m_btnClipName(std::move(baseClip)),
      m_callback(std::move(callback)),
      cost(cost) {}

void GuiHudButton::OnCreate() {
    // The layout's generic control takes this button's name. Refresh has to come after this, since
    // it looks for the face by that name.
    if (const auto button = GetControl("mcGuiBtn")) {
        button->SetName(name);
        if (button->gameObject()) button->gameObject()->SetName(name);
    }
    Refresh();
    SetCost(cost);
    UpdateModBar();
}

engine::Ref<Pavo::GuiControl> GuiHudButton::MainControl() const {
    // The match is on the control's name and not on the id it is listed under.
    for (const auto& [id, control] : controls())
        if (control && control->name() == name) return control.ref();
    return nullptr;
}

void GuiHudButton::Refresh() {
    if (ExistsControl("mcGuiTowerConfirm")) SetControlVisible("mcGuiTowerConfirm", state == ControlState::SELECTED);
    // The face's clip is the base name plus the suffix: a base "btn" shows "btn_s" while selected
    // and "btn_lock" while locked.
    for (const auto& [id, control] : controls())
        if (control && control->name() == name) control->SetClip(m_btnClipName + std::string(SuffixOf(state)));
    if (m_modLevel >= 0) UpdateModBar();
}

void GuiHudButton::SetModLevel(int level) {
    m_modLevel = level;
    UpdateModBar();
}

void GuiHudButton::UpdateModBar() {
    if (!ExistsControl(kModBar)) return;
    const auto bar = GetControl<Pavo::GuiClip>(kModBar);
    if (!bar) return;
    bar->SetVisible(m_modLevel >= 0);
    if (m_modLevel < 0) return;
    // The frame is set after the clip is changed, so that it applies to the new clip. Level 0
    // stops at frame 2, level 2 at frame 4.
    bar->ChangeChild(std::string(MOD_BAR_CLIP) + std::string(SuffixOf(state)));
    bar->GotoAndStop(m_modLevel + kFirstLevelFrame);
}

void GuiHudButton::SetState(ControlState value) {
    // Setting the same state again neither redraws nor calls the listeners.
    if (value == state) return;
    state = value;
    Refresh();
    // The loop runs over a copy, so a listener may add or remove entries while it is being called.
    // If a listener changes the state again, those after it receive the newest one.
    const std::vector<StateChangeEvent> listeners = onStateChange;
    for (const StateChangeEvent& listener : listeners) listener(state, *this);
}

void GuiHudButton::SetEnabledState(bool enabled) {
    switch (state) {
        case ControlState::ENABLED:
        case ControlState::SELECTED:
            // Enabling a selected button does nothing, so a first tap that waits for its
            // confirmation is kept.
            if (!enabled) SetState(ControlState::DISABLED);
            break;
        case ControlState::DISABLED:
            if (enabled) SetState(ControlState::ENABLED);
            break;
        // Either value lifts the lock, so a caller that wants the button to stay locked must not
        // call this.
        case ControlState::LOCKED: SetState(enabled ? ControlState::ENABLED : ControlState::DISABLED); break;
    }
}

void GuiHudButton::SetCost(int value) {
    cost = value;
    if (const auto price = GetControl<Pavo::GuiText>("mcGuiTextPrice")) {
        price->SetTextReplace("STR_NUMBER", "#", cost);
        // A price of 0 or less hides both the number and its base.
        price->SetVisible(cost > 0);
    }
    if (ExistsControl("mcGuiPriceBase")) SetControlVisible("mcGuiPriceBase", cost > 0);
}

void GuiHudButton::SetLabel(std::string_view textId) { SetControlText("mcGuiTextLabel", textId); }

void GuiHudButton::ShowLabel(bool show) {
    if (ExistsControl("mcGuiTextLabel")) SetControlVisible("mcGuiTextLabel", show);
    if (ExistsControl("mcGuiLabelBase")) SetControlVisible("mcGuiLabelBase", show);
}

void GuiHudButton::SetClipName(std::string clip) {
    // The name comes without a suffix; Refresh adds the one of the current state.
    m_btnClipName = std::move(clip);
    Refresh();
}

void GuiHudButton::SetTint(float r, float g, float b, float a) {
    for (const auto& [id, control] : controls())
        if (control && control->name() == name && control->clip()) control->clip()->SetTint(r, g, b, a);
    if (ExistsControl("mcGuiLabelBase"))
        if (const auto base = GetControl("mcGuiLabelBase"); base && base->clip()) base->clip()->SetTint(r, g, b, a);
}

void GuiHudButton::OnClickControl(Pavo::GuiControl& control) {
    SScreen::OnClickControl(control);
    switch (state) {
        case ControlState::SELECTED:
            // The button stays selected after the action; leaving that state takes a SetState call
            // or SetEnabledState(false).
            if (m_callback) m_callback(control);
            break;
        case ControlState::ENABLED:
            if (hasConfirm)
                SetState(ControlState::SELECTED);
            else if (m_callback)
                m_callback(control);
            break;
        // Disabled and locked buttons get the base class's handling of the tap, but no action.
        default: break;
    }
}

}  // namespace Kz9Tower
