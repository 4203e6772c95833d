#pragma once

#include "platform/ui/Selectable.h"

namespace engine {

class Toggle;

/// Of the toggles that name this group, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    std::vector<Ref<Toggle>> Members() const;  ///< The enabled ones.
    Ref<Toggle> ActiveToggle() const;          ///< May be absent.
    void SetAllTogglesOff();

    bool allowSwitchOff = false;  ///< Otherwise the toggle that is on can be turned off only by turning another on.

private:
    /// A scene may set several of its toggles on: the first stays on, and the others are turned off and say so.
    void OnStart() override;
};

/// A switch that a tap flips.
class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool isOn() const { return on; }
    /// Raises `onValueChanged` if that is a change, after the others of its group have been turned off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Graphic> graphic;    ///< Shows while it is on. May be absent.
    Ref<ToggleGroup> group;  ///< May be absent.
    Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void Advance(float seconds) override;

private:
    void Set(bool value, bool notify);
    void ShowMark();

    bool on = false;
};

}  // namespace engine
