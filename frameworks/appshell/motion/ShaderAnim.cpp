/*
 * Holds two time-driven behaviours that share no state. One adds up scaled frame time and writes
 * each curve's value at that time to a material; the other counts the time spent in an animator
 * state and then sets an integer parameter to a random variation.
 */
#include "frameworks/appshell/motion/ShaderAnim.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Graphic.h"

namespace Quillstep {

using namespace engine;

void ShaderAnim::ParamAnimControl::Describe(Type<ParamAnimControl>& type) {
    type.Field("m_anim", &ParamAnimControl::m_anim).Field("m_parameter", &ParamAnimControl::m_parameter);
}

void ShaderAnim::Describe(Type<ShaderAnim>& type) {
    type.Base<ShellComponent>()
        .Field("m_controls", &ShaderAnim::m_controls)
        .Field("m_timeScale", &ShaderAnim::m_timeScale);
}

void ShaderAnim::OnCreate() {
    // Without a graphic the material stays null: OnUpdate still advances the time but writes
    // nothing.
    if (const Ref<Graphic> image = GetComponent<Graphic>()) m_imageMaterial = image->material;
}

void ShaderAnim::OnUpdate() {
    m_shaderTime += Time::Delta() * m_timeScale;
    for (const ParamAnimControl& control : m_controls) {
        const float value = control.m_anim.Evaluate(m_shaderTime);
        if (m_imageMaterial) m_imageMaterial->SetFloat(control.m_parameter, value);
    }
}

void TimeoutTransition::Describe(Type<TimeoutTransition>& type) {
    type.Field("TimeoutDurationMin", &TimeoutTransition::TimeoutDurationMin)
        .Field("TimeoutDurationMax", &TimeoutTransition::TimeoutDurationMax);
}

bool TimeoutTransition::Applies(const Animator& animator) {
    return animator.object().layer() == SCENE_CHARACTER_LAYER && Scenes::Active().name() != GAME_SCENE_NAME;
}

void TimeoutTransition::OnStateEnter(Animator& animator, const StateInfo&) {
    // Clears the last pick on every entry, even where the timeout does not apply.
    animator.SetInteger(kParameter, 0);
    m_deltaTime = 0;
    // Seeded once from the object's id; later entries continue the same sequence.
    if (!m_random) m_random.emplace(animator.object().handle().id());
    // With 5 and 8 this draws 5, 6 or 7.
    if (Applies(animator)) m_timeoutDuration = m_random->Range(TimeoutDurationMin, TimeoutDurationMax);
}

void TimeoutTransition::OnStateUpdate(Animator& animator, const StateInfo&) {
    if (!Applies(animator)) return;
    m_deltaTime += Time::Delta();
    if (m_deltaTime < static_cast<float>(m_timeoutDuration)) return;
    // The upper bound is exclusive, so this gives 1 to 4, and 0 stays free to mean no pick.
    animator.SetInteger(kParameter, m_random->Range(1, kVariations + 1));
    // If the state goes on, another pick follows after the same duration, which is drawn only on
    // entry.
    m_deltaTime = 0;
}

}  // namespace Quillstep
