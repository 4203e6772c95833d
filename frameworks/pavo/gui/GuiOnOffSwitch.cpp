/*
 * Swaps two clips so that the one matching the current state is visible. Clicks on either clip and
 * calls to GotoState both end in SetState, which stores the state, sets the visibility and
 * restarts the shown clip on screens that animate switches. New clips go through Replace, which
 * hooks up the click and applies the state again.
 */
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "platform/ui/EventTrigger.h"

namespace Pavo {
namespace {

using namespace engine;

bool IsAnimated() { return ScreenTraits::Current().controls.animatesSwitches; }

}  // namespace

GuiOnOffSwitch::GuiOnOffSwitch(DisplayObject& container, std::string name) : GuiControl(container, std::move(name)) {
    // Set before any clip arrives, because Replace calls ShowState, which reads it.
    m_state = ST_ON;
}

GuiOnOffSwitch::GuiOnOffSwitch(DisplayObject& container, std::string name, const std::string& on,
                               const std::string& off)
    : GuiOnOffSwitch(container, std::move(name)) {
    SetOnClip(on);
    SetOffClip(off);
}

void GuiOnOffSwitch::Replace(Owned<SAnimation>& animation, const std::string& clipName) {
    FreeClip(animation);
    animation = ScreenTraits::Current().usesStandInClips
                    ? AddClip(clipName)
                    : MakeOwned<SAnimation>(clipName, ClipOptions{.container = gameObject()});
    // Without a clip there is nothing to listen to, and ShowState skips the empty side.
    if (!animation) return;
    animation->AddTriggerListener(PointerEventType::PointerClick, {this, &GuiOnOffSwitch::canvasPressListener});
    ShowState();
}

void GuiOnOffSwitch::ShowState() {
    if (m_animationOn) m_animationOn->SetVisible(m_state == ST_ON);
    if (m_animationOff) m_animationOff->SetVisible(m_state == ST_OFF);
}

void GuiOnOffSwitch::SetState(bool stateOn) {
    m_state = stateOn ? ST_ON : ST_OFF;
    ShowState();
    const Ref<SAnimation> shown = stateOn ? m_animationOn.ref() : m_animationOff.ref();
    // Restarts even when the state is unchanged; GotoState filters that case out.
    if (shown && IsAnimated()) shown->GotoAndPlay(1);
}

void GuiOnOffSwitch::GotoState(int state) {
    if (state != ST_ON && state != ST_OFF) {
        SApplication::Error("GuiOnOffSwitch::GotoState() - State unknown: " + std::to_string(state));
    } else if (state != m_state) {
        SetState(state == ST_ON);
    }
}

void GuiOnOffSwitch::canvasPressListener(EventData eventData) {
    // The state changes first, so whatever OnClick runs already sees the new one.
    SetState(m_state != ST_ON);
    OnClick(eventData);
}

void GuiOnOffSwitch::Update(float dt) {
    if (!IsAnimated()) return;
    // The hidden clip is advanced too.
    if (m_animationOn) m_animationOn->Update(dt);
    if (m_animationOff) m_animationOff->Update(dt);
}

void GuiOnOffSwitch::Free() {
    FreeClip(m_animationOn);
    FreeClip(m_animationOff);
    GuiControl::Free();
}

}  // namespace Pavo
