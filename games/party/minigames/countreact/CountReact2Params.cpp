/*
 * Exposes the fields of the two tuning components as named properties. Each Describe hands its
 * fields to Tuned, which registers a getter and a setter that reach the field through the
 * component's tuning record.
 */
#include "games/party/minigames/countreact/CountReact2Params.h"

namespace QEL::CountReact {
namespace {

// Owner needs an accessible member called tuning. The lambdas copy the member pointer, because the
// parameter is gone once this returns.
template <class Owner, class Tuning, class Value>
void Tuned(engine::Type<Owner>& type, const char* name, Value Tuning::* field) {
    type.Property(
        name, [field](Owner& p) { return p.tuning.*field; }, [field](Owner& p, Value v) { p.tuning.*field = v; });
}

}  // namespace

// Each string is the property's name and is independent of the member's, so renaming a member does
// not require changing the name that scenes use.
void CountReact2Params::Describe(engine::Type<CountReact2Params>& type) {
    Tuned(type, "pointsToWin", &CountReactTuning::pointsToWin);
    Tuned(type, "creaturesPerRound", &CountReactTuning::creaturesPerRound);
    Tuned(type, "changePhaseAtRound", &CountReactTuning::changePhaseAtRound);
    Tuned(type, "colorsPerRound", &CountReactTuning::colorsPerRound);
    Tuned(type, "minTargetFrogs", &CountReactTuning::minTargetFrogs);
    Tuned(type, "maxTargetFrogs", &CountReactTuning::maxTargetFrogs);
    Tuned(type, "minRandomSteps", &CountReactTuning::minRandomSteps);
    Tuned(type, "maxRandomSteps", &CountReactTuning::maxRandomSteps);
    Tuned(type, "timeForJump", &CountReactTuning::timeForJump);
    Tuned(type, "wrongCooldown", &CountReactTuning::wrongCooldown);
    Tuned(type, "carouselAngularVel", &CountReactTuning::carouselAngularVel);
    Tuned(type, "delayForTap", &CountReactTuning::delayForTap);
}

void CountReact2AIParams::Describe(engine::Type<CountReact2AIParams>& type) {
    Tuned(type, "minRandomReactionTime", &CountReactBotTuning::minRandomReactionTime);
    Tuned(type, "maxRandomReactionTime", &CountReactBotTuning::maxRandomReactionTime);
    Tuned(type, "chanceWrongBy1", &CountReactBotTuning::chanceWrongBy1);
    Tuned(type, "chanceWrongBy2", &CountReactBotTuning::chanceWrongBy2);
}

}  // namespace QEL::CountReact
