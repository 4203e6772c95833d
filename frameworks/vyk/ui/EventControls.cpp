/*
 * Turns pointer events into clicks, and clicks into messages sent by name, while showing a look
 * for each button state. A press takes the one shared slot, a release on the same control runs the
 * virtual CallEvent, and SendMessages delivers the stored callbacks and then raises OnCallEvent.
 * Buttons add an animation trigger and toggles flip their state first. A toggle group listens
 * through the same messages: it registers itself with its toggles, works out the new selection
 * after a click and writes it back to them.
 */
#include "frameworks/vyk/ui/EventControls.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace VYK {
namespace {

constexpr std::string_view kSaturation = "_Saturation";

struct Shared {
    // Empty when no control is held. OnPointerDown refuses a press while it is set.
    engine::Ref<EventSelectable> pressed;
    /// The three looks of a saturation change, made from the first image that needs them.
    engine::Ref<engine::Material> regular, saturated, desaturated;
    bool materialsMade = false;
};
engine::PerLaunch<Shared> shared;

engine::Ref<engine::Material> SaturationMaterial(engine::Image& image, VisualModification::SaturationType type) {
    Shared& looks = *shared;
    if (!std::exchange(looks.materialsMade, true) && image.material) {
        // The first image's own material serves as the regular look, while the other two are
        // separate materials, so that setting their saturation does not alter the regular one.
        looks.regular = image.material;
        looks.saturated = engine::Material::Create(*image.material);
        looks.saturated->SetFloat(kSaturation, 1);
        looks.desaturated = engine::Material::Create(*image.material);
        looks.desaturated->SetFloat(kSaturation, 0);
    }
    switch (type) {
        case VisualModification::SaturationType::Saturated: return looks.saturated;
        case VisualModification::SaturationType::Desaturated: return looks.desaturated;
        case VisualModification::SaturationType::Normal: break;
    }
    // Reached for Normal. The result is null if no looks were made, and Apply then leaves the
    // image's material as it is.
    return looks.regular;
}

}  // namespace

void VisualModification::Describe(engine::Type<VisualModification>& type) {
    type.Field("m_MainObj", &VisualModification::m_MainObj)
        .Field("m_Colors", &VisualModification::m_Colors)
        .Field("m_Alphas", &VisualModification::m_Alphas)
        .Field("m_Saturations", &VisualModification::m_Saturations)
        .Field("m_PunchValues", &VisualModification::m_PunchValues)
        .Field("m_Sprites", &VisualModification::m_Sprites)
        .Field("m_ChangeColor", &VisualModification::m_ChangeColor)
        .Field("m_ChangeAlpha", &VisualModification::m_ChangeAlpha)
        .Field("m_ChangeSaturation", &VisualModification::m_ChangeSaturation)
        .Field("m_PunchScale", &VisualModification::m_PunchScale)
        .Field("m_ChangeSprite", &VisualModification::m_ChangeSprite);
}

// The state indexes four-element arrays without a check, so it must be 0 to 3, the values of
// ButtonState.
void VisualModification::Apply(int state) const {
    if (!m_MainObj) return;
    // Replaces the scale instead of multiplying it, so repeated calls do not add up: a value of
    // 0.9 gives 0.9 on each axis however often it is applied.
    if (m_PunchScale) m_MainObj->transform().SetLocalScale(engine::Vec3::One * m_PunchValues[state]);
    const engine::Ref<engine::Image> image = m_MainObj->GetComponent<engine::Image>();
    if (m_ChangeSprite && image) image->sprite = m_Sprites[state];
    if (const engine::Ref<engine::Graphic> graphic = m_MainObj->GetComponent<engine::Graphic>()) {
        // Starting from the present colour lets alpha change alone: with only m_ChangeAlpha set
        // and an alpha of 0.5, red, green and blue stay and a becomes 0.5. With only m_ChangeColor
        // set, alpha comes from the stored colour.
        engine::Color color = m_ChangeColor ? m_Colors[state] : graphic->color;
        if (m_ChangeAlpha) color.a = m_Alphas[state];
        graphic->color = color;
    }
    if (m_ChangeSaturation && image) {
        if (const engine::Ref<engine::Material> material = SaturationMaterial(*image, m_Saturations[state])) {
            image->material = material;
        }
    }
}

void VisualModification::SwitchColor() {
    m_ChangeColor = !m_ChangeColor;
    // Switching off keeps the stored colours, but switching on again overwrites them with the
    // part's current colour, or white without a graphic.
    if (!m_ChangeColor) return;
    const engine::Ref<engine::Graphic> graphic = m_MainObj ? m_MainObj->GetComponent<engine::Graphic>() : nullptr;
    m_Colors.fill(graphic ? graphic->color : engine::Color::White);
}

void VisualModification::SwitchAlpha() {
    // The assignment inside the condition is intended. All four alphas start at 1, whatever alpha
    // the part has now.
    if ((m_ChangeAlpha = !m_ChangeAlpha)) m_Alphas.fill(1);
}

void VisualModification::SwitchScale() {
    if ((m_PunchScale = !m_PunchScale)) m_PunchValues.fill(1);
}

void VisualModification::SwitchSprite() {
    m_ChangeSprite = !m_ChangeSprite;
    const engine::Ref<engine::Image> image = m_MainObj ? m_MainObj->GetComponent<engine::Image>() : nullptr;
    // Unlike the other switches, turning this one off also clears its values, so no sprite stays
    // referenced.
    m_Sprites.fill(m_ChangeSprite && image ? image->sprite : nullptr);
}

void CallbackHolder::Describe(engine::Type<CallbackHolder>& type) {
    type.Field("m_GameObject", &CallbackHolder::m_GameObject)
        .Field("m_MethodName", &CallbackHolder::m_MethodName)
        .Field("m_ParameterType", &CallbackHolder::m_ParameterType)
        .Field("m_ArgBool", &CallbackHolder::m_ArgBool)
        .Field("m_ArgInt", &CallbackHolder::m_ArgInt)
        .Field("m_ArgFloat", &CallbackHolder::m_ArgFloat)
        .Field("m_ArgString", &CallbackHolder::m_ArgString)
        .Field("m_ArgObject", &CallbackHolder::m_ArgObject);
}

void CallbackHolder::SendEvent() const {
    if (!m_GameObject) return;
    // Stays empty for Void, and also for Object when m_ArgObject is not set; the message is sent
    // in both cases.
    engine::Value argument;
    switch (m_ParameterType) {
        case ParameterType::Void: break;
        case ParameterType::Int: argument = m_ArgInt; break;
        case ParameterType::Float: argument = m_ArgFloat; break;
        case ParameterType::String: argument = m_ArgString; break;
        case ParameterType::Bool: argument = m_ArgBool; break;
        case ParameterType::Object:
            if (m_ArgObject) argument = engine::Value(*m_ArgObject);
            break;
    }
    m_GameObject->Send(m_MethodName, argument);
}

void EventSelectable::Describe(engine::Type<EventSelectable>& type) {
    type.Field("m_EnabledAtStart", &EventSelectable::m_EnabledAtStart)
        .Field("m_EventsOnClick", &EventSelectable::m_EventsOnClick)
        .Field("OnCallEvent", &EventSelectable::OnCallEvent)
        .Method("CallEvent", &EventSelectable::CallEvent);
}

engine::Ref<EventSelectable> EventSelectable::CurrentSelectable() { return shared->pressed; }

void EventSelectable::OnCreate() {
    m_Pressed = false;
    m_Active = m_EnabledAtStart;
    ShowActiveLook();
}

void EventSelectable::SetActive(bool active) {
    m_Active = active;
    ShowActiveLook();
}

void EventSelectable::RegisterEvent(engine::SceneObject& target, std::string methodName) {
    // Duplicates are not filtered: a target registered twice gets the message twice per click.
    m_EventsOnClick.push_back({.m_GameObject = target, .m_MethodName = std::move(methodName)});
}

void EventSelectable::RegisterEvent(engine::SceneObject& target, std::string methodName,
                                    CallbackHolder::ParameterType type, int argument) {
    CallbackHolder holder{.m_GameObject = target, .m_MethodName = std::move(methodName), .m_ParameterType = type};
    // Only Int fits the int argument. The throw comes before the list is touched, so a refused
    // call adds no callback.
    if (type != CallbackHolder::ParameterType::Int) throw std::invalid_argument("an argument of another type");
    holder.m_ArgInt = argument;
    m_EventsOnClick.push_back(std::move(holder));
}

void EventSelectable::UpdateVisuals(ButtonState state) {
    // CurrentVisual is virtual, so a toggle shows the same button state differently depending on
    // whether it is on.
    for (const VisualModification& modification : CurrentVisual()) modification.Apply(static_cast<int>(state));
}

void EventSelectable::SendMessages() {
    if (m_Active) {
        // A message may close the window and this control with it: walk a copy.
        const std::vector<CallbackHolder> messages = m_EventsOnClick;
        for (const CallbackHolder& message : messages) message.SendEvent();
    }
    // Raised for an inactive control too, with false, although its messages were held back.
    OnCallEvent.Raise(m_Active);
}

void EventSelectable::CallEvent() { SendMessages(); }

void EventSelectable::OnPointerEnter(const engine::PointerEvent&) {
    if (m_Active && !m_Pressed) UpdateVisuals(ButtonState::Highlighted);
}

void EventSelectable::OnPointerExit(const engine::PointerEvent&) {
    m_InButton = false;
    if (m_Active) UpdateVisuals(ButtonState::Normal);
    // Leaving gives up the press: a later release here finds the slot no longer its own and sends
    // no click, and another control can be pressed.
    if (shared->pressed == this) shared->pressed = nullptr;
}

void EventSelectable::OnPointerDown(const engine::PointerEvent&) {
    // A second finger is ignored while any control holds the slot, including this one.
    if (!m_Active || shared->pressed) return;
    shared->pressed = *this;
    m_Pressed = m_InButton = true;
    UpdateVisuals(ButtonState::Pressed);
}

void EventSelectable::OnPointerUp(const engine::PointerEvent& event) {
    // A lift that ends a drag leaves the slot taken, so ScrollSelectables::OnEndDrag can still
    // find the control and release it if the drag was short.
    if (!event.dragging) Release();
}

void EventSelectable::Release() {
    // The messages sent below may destroy this control. The Ref then tests false and the look is
    // not touched.
    const engine::Ref<EventSelectable> self = *this;
    if (shared->pressed == this) {
        m_Pressed = false;
        // The flag is cleared before the call, so a message that leads back into Release cannot
        // click a second time.
        if (std::exchange(m_InButton, false)) CallEvent();
        if (self && m_Active) UpdateVisuals(ButtonState::Normal);
    }
    // Freed after the messages have run, so presses that arrive while they are handled are still
    // refused.
    shared->pressed = nullptr;
}

void EventButton::Describe(engine::Type<EventButton>& type) {
    type.Base<EventSelectable>()
        .Field("m_Events", &EventButton::m_Events)
        .Field("m_AnimTap", &EventButton::m_AnimTap)
        .Field("m_TriggerTap", &EventButton::m_TriggerTap);
}

void EventButton::CallEvent() {
    const engine::Ref<EventButton> self = *this;
    SendMessages();
    // The trigger follows the messages and does not depend on active(). It needs both an animator
    // and a trigger name.
    if (self && m_AnimTap && !m_TriggerTap.empty()) m_AnimTap->SetTrigger(m_TriggerTap);
}

void EventToggle::Describe(engine::Type<EventToggle>& type) {
    type.Base<EventSelectable>()
        .Field("m_DefaultState", &EventToggle::m_DefaultState)
        .Field("m_EventsToggled", &EventToggle::m_EventsToggled)
        .Field("m_EventsUntoggled", &EventToggle::m_EventsUntoggled);
}

void EventToggle::OnCreate() {
    EventSelectable::OnCreate();
    // A SetToggled made before creation wins over the default state. The base call above has
    // already shown the look for it.
    if (m_StateModified) return;
    m_CurrentState = m_DefaultState;
    ShowActiveLook();
}

void EventToggle::SetToggled(bool toggled) {
    m_StateModified = true;
    m_CurrentState = toggled ? ToggleState::Toggled : ToggleState::Untoggled;
    ShowActiveLook();
}

void EventToggle::CallEvent() {
    // Flipped before sending, because receivers such as EventToggleGroup::ToggleSelected read the
    // new state through toggled().
    m_CurrentState = toggled() ? ToggleState::Untoggled : ToggleState::Toggled;
    SendMessages();
}

void EventToggleGroup::Describe(engine::Type<EventToggleGroup>& type) {
    type.Field("m_Type", &EventToggleGroup::m_Type)
        .Field("m_Toggles", &EventToggleGroup::m_Toggles)
        .Method("ToggleSelected", &EventToggleGroup::ToggleSelected)
        .Method("ClearToggles", &EventToggleGroup::ClearToggles);
}

void EventToggleGroup::OnStart() {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
        if (m_Toggles[i]) {
            // The name must match the one registered in Describe, since the message finds its
            // method by name. Empty entries are skipped but keep their index, so the number sent
            // is the position in m_Toggles.
            m_Toggles[i]->RegisterEvent(object(), "ToggleSelected", CallbackHolder::ParameterType::Int,
                                        static_cast<int>(i));
        }
    }
    ClearToggles();
}

void EventToggleGroup::ClearToggles() {
    m_Selected.clear();
    // AlwaysOne falls back to the first toggle. No callback is told about a clear.
    if (m_Type == Type::AlwaysOne) m_Selected.push_back(0);
    Refresh();
}

void EventToggleGroup::UnregisterCallback() {
    m_CallbackLatest = nullptr;
    m_CallbackAll = nullptr;
}

// Updates the selection for one click. An index outside m_Toggles throws std::out_of_range. With
// AnyQuantity and {0, 2} selected, turning on 1 gives {0, 2, 1} and reports 1; turning off 2 then
// gives {0, 1} and reports -1, although toggles remain on.
void EventToggleGroup::ToggleSelected(int index) {
    const engine::Ref<EventToggle> clicked = m_Toggles.at(index);
    const bool nowOn = clicked && clicked->toggled();
    const auto at = std::ranges::find(m_Selected, index);
    const bool selected = at != m_Selected.end();
    int reported = -1;
    switch (m_Type) {
        case Type::OneOrNone:
            m_Selected.clear();
            if (nowOn) m_Selected.push_back(reported = index);
            break;
        case Type::AlwaysOne:
            // Clicking the selected toggle flips it off by itself; the selection stays, -1 is
            // reported, and Refresh turns it on again.
            if (nowOn && !selected) m_Selected = {reported = index};
            break;
        case Type::AnyQuantity:
            if (nowOn) {
                if (!selected) m_Selected.push_back(index);
                reported = index;
            } else if (selected) {
                m_Selected.erase(at);
            }
            break;
    }
    // Callbacks run before Refresh: the group's selection is already new, but the toggles may
    // still hold their old states.
    if (m_CallbackLatest) m_CallbackLatest(reported);
    if (m_CallbackAll) m_CallbackAll(m_Selected);
    Refresh();
}

void EventToggleGroup::Refresh() {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
        if (m_Toggles[i])
            m_Toggles[i]->SetToggled(std::ranges::find(m_Selected, static_cast<int>(i)) != m_Selected.end());
    }
}

}  // namespace VYK
