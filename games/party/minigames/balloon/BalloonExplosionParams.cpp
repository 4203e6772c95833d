/*
 * Registers the tuning of the minigame and of its bots with the engine's type descriptions, under
 * fixed names. Values held directly by a component go through Field; those in its nested `tuning`
 * struct go through two small templates that make a getter and a setter from a member pointer.
 */
#include "games/party/minigames/balloon/BalloonExplosionParams.h"

namespace QEL::Balloon {

namespace {

// `field` points into BalloonTuning and not into the component, so the lambdas reach through
// `p.tuning`. They capture the pointer by value and stay valid after this call returns.
template <class Owner, class Value>
void Tuned(engine::Type<Owner>& type, const char* name, Value BalloonTuning::* field) {
    type.Property(
        name, [field](Owner& p) { return p.tuning.*field; }, [field](Owner& p, Value v) { p.tuning.*field = v; });
}

// Value follows from the member: int for the limits, float for the chances and waits.
template <class Owner, class Value>
void Bot(engine::Type<Owner>& type, const char* name, Value BalloonBotTuning::* field) {
    type.Property(
        name, [field](Owner& p) { return p.tuning.*field; }, [field](Owner& p, Value v) { p.tuning.*field = v; });
}

}  // namespace

void BalloonExplosionParams::Describe(engine::Type<BalloonExplosionParams>& type) {
    type.Field("maxLives", &BalloonExplosionParams::maxLives)
        .Field("totalTime", &BalloonExplosionParams::totalTime)
        .Field("scaleNormal", &BalloonExplosionParams::scaleNormal)
        .Field("scaleMin", &BalloonExplosionParams::scaleMin)
        .Field("scaleMax", &BalloonExplosionParams::scaleMax);
    Tuned(type, "timeMin", &BalloonTuning::timeMin);
    Tuned(type, "timeMax", &BalloonTuning::timeMax);
    Tuned(type, "warnTime", &BalloonTuning::warnTime);
    Tuned(type, "warnTime2", &BalloonTuning::warnTime2);
    Tuned(type, "scoreExploded", &BalloonTuning::scoreExploded);
    Tuned(type, "scoreMax", &BalloonTuning::scoreMax);
    Tuned(type, "scoreMin", &BalloonTuning::scoreMin);
}

// A member added to BalloonBotTuning stays unregistered until it gets a line here.
void BalloonExplosionAIParams::Describe(engine::Type<BalloonExplosionAIParams>& type) {
    Bot(type, "chanceToExplode", &BalloonBotTuning::chanceToExplode);
    Bot(type, "chance4", &BalloonBotTuning::chance4);
    Bot(type, "chance3", &BalloonBotTuning::chance3);
    Bot(type, "chance2", &BalloonBotTuning::chance2);
    Bot(type, "chance1", &BalloonBotTuning::chance1);
    Bot(type, "limit4", &BalloonBotTuning::limit4);
    Bot(type, "limit3", &BalloonBotTuning::limit3);
    Bot(type, "limit2", &BalloonBotTuning::limit2);
    Bot(type, "limit1", &BalloonBotTuning::limit1);
    Bot(type, "randomWaitMin", &BalloonBotTuning::randomWaitMin);
    Bot(type, "randomWaitMax", &BalloonBotTuning::randomWaitMax);
}

}  // namespace QEL::Balloon
