/*
 * Registers the tuning fields of the wheel and of the bots by name with the engine's type
 * description.
 */
#include "games/party/minigames/pizza/PizzaParams.h"

namespace QEL::Pizza {

void PizzaParams::Describe(engine::Type<PizzaParams>& type) {
    type.Field("maxAngularSpeed", &PizzaParams::maxAngularSpeed)
        .Field("maxAngularSpeed2", &PizzaParams::maxAngularSpeed2)
        .Field("slices", &PizzaParams::slices)
        .Field("tapTimeOffset", &PizzaParams::tapTimeOffset)
        .Field("tapCooldown", &PizzaParams::tapCooldown)
        .Field("acceleration", &PizzaParams::acceleration)
        .Field("cycleTimer", &PizzaParams::cycleTimer);
}

void PizzaAIParams::Describe(engine::Type<PizzaAIParams>& type) {
    // The bots' values sit inside `tuning`, not on the component itself, so each is registered
    // through a getter and a setter. The member pointer is generic to serve both float and int
    // fields, and is captured by value because the accessors outlive this call.
    const auto bot = [&type](const char* name, auto PizzaBotTuning::* field) {
        using Value = std::remove_cvref_t<decltype(std::declval<PizzaBotTuning>().*field)>;
        type.Property(
            name, [field](PizzaAIParams& p) { return p.tuning.*field; },
            [field](PizzaAIParams& p, Value v) { p.tuning.*field = v; });
    };
    bot("coolToReact", &PizzaBotTuning::coolToReact);
    bot("failChance", &PizzaBotTuning::failChance);
    bot("maxLastTries", &PizzaBotTuning::maxLastTries);
    bot("minLastTries", &PizzaBotTuning::minLastTries);
}

}  // namespace QEL::Pizza
