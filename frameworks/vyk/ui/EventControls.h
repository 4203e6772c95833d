#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace VYK {

/// One part of a control, and how it looks in each of the four button states.
struct VisualModification {
    enum class SaturationType { Normal = 0, Saturated = 1, Desaturated = 2 };

    static void Describe(engine::Type<VisualModification>& type);

    engine::Ref<engine::SceneObject> m_MainObj;  ///< Without it, nothing changes.
    std::array<engine::Color, 4> m_Colors{engine::Color::White, engine::Color::White, engine::Color::White,
                                          engine::Color::White};
    std::array<float, 4> m_Alphas{1, 1, 1, 1};
    std::array<SaturationType, 4> m_Saturations{SaturationType::Normal, SaturationType::Normal,
                                                SaturationType::Saturated, SaturationType::Desaturated};
    std::array<float, 4> m_PunchValues{1, 1, 1, 1};
    std::array<engine::Ref<engine::Sprite>, 4> m_Sprites;
    bool m_ChangeColor = true;
    bool m_ChangeAlpha = false;
    bool m_ChangeSaturation = false;
    bool m_PunchScale = false;
    bool m_ChangeSprite = false;
    int m_SelectedVisual = 0;

    /// Editor actions: each flips its flag, and fills the values from the part when switched on.
    void SwitchColor();
    void SwitchAlpha();
    void SwitchScale();
    void SwitchSprite();
    void Apply(int state) const;
};

/// A message that a click sends by name to every component of the target that has the method.
struct CallbackHolder {
    enum class ParameterType { Void = 0, Int = 1, Float = 2, String = 3, Bool = 4, Object = 5 };

    static void Describe(engine::Type<CallbackHolder>& type);

    void SendEvent() const;

    engine::Ref<engine::SceneObject> m_GameObject;
    std::string m_MethodName;
    ParameterType m_ParameterType = ParameterType::Void;
    bool m_ArgBool = false;
    int m_ArgInt = 0;
    float m_ArgFloat = 0;
    std::string m_ArgString;
    engine::Ref<engine::Object> m_ArgObject;
};

/// The kit's pressable control. A click is a press and a release on it without leaving it or dragging. Only one
/// control in the whole game is pressed at a time.
class EventSelectable : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    enum class ButtonState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    static void Describe(engine::Type<EventSelectable>& type);

    /// Whether it reacts and sends its messages; an inactive control shows `Disabled`.
    bool active() const { return m_Active; }
    void SetActive(bool active);
    void RegisterEvent(engine::SceneObject& target, std::string methodName);
    void RegisterEvent(engine::SceneObject& target, std::string methodName, CallbackHolder::ParameterType type,
                       int argument);
    void UpdateVisuals(ButtonState state);
    virtual void CallEvent();
    /// The control that a finger holds now, in the whole game.
    static engine::Ref<EventSelectable> CurrentSelectable();
    /// The finger's lift, as if it had not dragged: a short drag over a scroll view still clicks.
    void Release();

    bool m_EnabledAtStart = true;
    std::vector<CallbackHolder> m_EventsOnClick;
    engine::Event<bool> OnCallEvent;

protected:
    void OnCreate() override;
    virtual const std::vector<VisualModification>& CurrentVisual() const = 0;
    void ShowActiveLook() { UpdateVisuals(m_Active ? ButtonState::Normal : ButtonState::Disabled); }
    void SendMessages();

private:
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool m_Active = true;
    bool m_Pressed = false;
    bool m_InButton = false;
};

class EventButton final : public EventSelectable {
public:
    static void Describe(engine::Type<EventButton>& type);

    void CallEvent() override;

    std::vector<VisualModification> m_Events;
    engine::Ref<engine::Animator> m_AnimTap;
    std::string m_TriggerTap;  ///< Empty: none.

private:
    const std::vector<VisualModification>& CurrentVisual() const override { return m_Events; }
};

class EventToggle final : public EventSelectable {
public:
    enum class ToggleState { Toggled = 0, Untoggled = 1 };

    static void Describe(engine::Type<EventToggle>& type);

    bool toggled() const { return m_CurrentState == ToggleState::Toggled; }
    /// As from code: the default state no longer applies.
    void SetToggled(bool toggled);
    void CallEvent() override;

    ToggleState m_DefaultState = ToggleState::Untoggled;
    std::vector<VisualModification> m_EventsToggled, m_EventsUntoggled;

private:
    void OnCreate() override;
    const std::vector<VisualModification>& CurrentVisual() const override {
        return toggled() ? m_EventsToggled : m_EventsUntoggled;
    }

    ToggleState m_CurrentState = ToggleState::Untoggled;
    bool m_StateModified = false;
};

/// Keeps a selection of its toggles under one of three rules.
class EventToggleGroup final : public engine::Component {
public:
    enum class Type { OneOrNone = 0, AlwaysOne = 1, AnyQuantity = 2 };

    static void Describe(engine::Type<EventToggleGroup>& type);

    void ClearToggles();
    /// The index selected last, or -1.
    int GetToggle() const { return m_Selected.empty() ? -1 : m_Selected.back(); }
    const std::vector<int>& GetSelectedToggles() const { return m_Selected; }
    void RegisterCallback(std::function<void(int)> latest) { m_CallbackLatest = std::move(latest); }
    void RegisterCallback(std::function<void(const std::vector<int>&)> all) { m_CallbackAll = std::move(all); }
    /// Drops the callback of either kind.
    void UnregisterCallback();
    /// What a click of toggle `index` tells the group, after the toggle has flipped itself.
    void ToggleSelected(int index);

    Type m_Type = Type::OneOrNone;
    std::vector<engine::Ref<EventToggle>> m_Toggles;

private:
    void OnStart() override;
    void Refresh();

    std::vector<int> m_Selected;
    std::function<void(int)> m_CallbackLatest;
    std::function<void(const std::vector<int>&)> m_CallbackAll;
};

}  // namespace VYK
