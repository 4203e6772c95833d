/*
 * Flips a switch and keeps its group to one that is on. Taps and setters meet in Toggle::Set,
 * which applies the group's rule before it shows the mark and raises the event. A group stores no
 * list: it finds its members among the live controls by their `group` field.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/internal/UiService.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members;
    for (const Ref<Control>& control : Use<UiService>().controls.Live()) {
        if (const Ref<Toggle> toggle = control.As<Toggle>(); toggle && toggle->group == this) members.push_back(toggle);
    }
    return members;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::OnStart() {
    const Ref<Toggle> kept = ActiveToggle();
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle && toggle != kept) toggle->SetIsOn(false);
    }
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this, Set would turn the last toggle back on.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle) toggle->SetIsOn(false);
    }
    allowSwitchOff = allowed;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::on)
        .Method("isOn", &Toggle::SetIsOn)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    // Changed before the group is asked. When B is turned on while A is on, A's own Set finds B
    // active and so stays off; A's event comes before B's.
    on = value;
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (!on && !group->allowSwitchOff && !group->ActiveToggle()) {
            // The last one on stays on, and no event is raised.
            on = true;
            return;
        }
        for (const Ref<Toggle>& other : value ? group->Members() : std::vector<Ref<Toggle>>()) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    ShowMark();
    if (notify) onValueChanged.Raise(value);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::Advance(float seconds) {
    Selectable::Advance(seconds);
    // Picks up an `on` or a `graphic` that was changed without Set.
    ShowMark();
}

void Toggle::ShowMark() {
    if (graphic) graphic->stateTint.a = on ? 1.f : 0.f;
}

}  // namespace engine
