/*
 * Moves two curtains between the places where they stood at the start and a shared centre. In both
 * directions the left one runs as a routine of its own while the right one is awaited, so they
 * move together and the completion runs once, after the right one's glide.
 */
#include "games/dance/stages/CurtainController.h"

namespace Tressol::Nivra::Managers {

void CurtainController::Describe(engine::Type<CurtainController>& type) {
    type.Field("leftCurtain", &CurtainController::leftCurtain)
        .Field("rightCurtain", &CurtainController::rightCurtain)
        .Field("centerPos", &CurtainController::centerPos)
        .Field("curtainCurve", &CurtainController::curtainCurve)
        .Field("curtainLerpTiming", &CurtainController::curtainLerpTiming);
}

void CurtainController::OnStart() {
    leftPos = leftCurtain->transform().position();
    rightPos = rightCurtain->transform().position();
}

engine::Routine CurtainController::CloseCurtains(engine::Callback<> completion) {
    const engine::Vec3 center = centerPos->transform().position();
    // Both glides share one curve and one duration, so waiting for the right curtain is enough to
    // time the pair.
    StartRoutine(LerpCurtain(leftCurtain, leftPos, center));
    co_await LerpCurtain(rightCurtain, rightPos, center);
    completion();
}

engine::Routine CurtainController::OpenCurtains(engine::Callback<> completion) {
    const engine::Vec3 center = centerPos->transform().position();
    StartRoutine(LerpCurtain(leftCurtain, center, leftPos));
    co_await LerpCurtain(rightCurtain, center, rightPos);
    completion();
}

engine::Routine CurtainController::LerpCurtain(engine::Ref<engine::RectTransform> curtain, engine::Vec3 start,
                                               engine::Vec3 target) {
    // The ends are captured by value: moving `centerPos` during a glide does not bend it.
    return Glide(
        curtain->transform(), [start] { return start; }, [target] { return target; }, curtainCurve, curtainLerpTiming);
}

}  // namespace Tressol::Nivra::Managers
