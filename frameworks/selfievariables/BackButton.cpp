/*
 * Turns a click on the back button into a game-state write, chosen by the selfie mode, which is
 * asked for afresh at each click. The component looks up its button once at creation, listens to
 * it only while enabled, and after the write hands control to the flow that the mode calls for.
 */
#include "frameworks/selfievariables/BackButton.h"

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/core/Cast.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Variables {
namespace {

// The selfie modes, by number.
constexpr int kMakeASelfie = 1;
constexpr int kMakeAMeme = 2;
constexpr int kMakeAScene = 3;

// With no hook set the mode is 0, which matches none of the three above: a click then writes the
// selfie state and touches neither flow.
int SelfieMode() {
    const auto mode = TheAppHooks().selfieMode;
    return mode ? mode() : 0;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SetGameStateOnBack::Describe(engine::Type<SetGameStateOnBack>& type) {
    type.Field("m_stateMeme", &SetGameStateOnBack::m_stateMeme)
        .Field("m_stateSelfie", &SetGameStateOnBack::m_stateSelfie)
        .Field("m_target", &SetGameStateOnBack::m_target)
        .Field("m_memeManager", &SetGameStateOnBack::m_memeManager)
        .Field("m_selfieManager", &SetGameStateOnBack::m_selfieManager)
        .Method("OnClick", &SetGameStateOnBack::OnClick);
}

void SetGameStateOnBack::OnCreate() { m_button = GetComponent<engine::Button>(); }

void SetGameStateOnBack::OnEnable() {
    if (m_button) m_button->onClick.Add(this, &SetGameStateOnBack::OnClick);
}

void SetGameStateOnBack::OnDisable() {
    // Names the same object and method that OnEnable added, so turning the component off and on
    // does not pile up handlers.
    if (m_button) m_button->onClick.Remove(this, &SetGameStateOnBack::OnClick);
}

void SetGameStateOnBack::OnClick() {
    const int mode = SelfieMode();
    if (mode == kMakeAMeme || mode == kMakeAScene) {
        Write(m_target, m_stateMeme.Value());
        if (MemeFlow* flow = engine::CastObject<MemeFlow>(m_memeManager.Get())) flow->Back();
        return;
    }
    Write(m_target, m_stateSelfie.Value());
    // The modes that share the selfie state part here: only mode 1 goes on to the buttons.
    if (mode != kMakeASelfie) return;
    if (const SelfieFlow* flow = engine::CastObject<SelfieFlow>(m_selfieManager.Get())) {
        SetActive(flow->ConfirmButton(), true);
        SetActive(flow->NextButton(), false);
    }
}

}  // namespace Variables
