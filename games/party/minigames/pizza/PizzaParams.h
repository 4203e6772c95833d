#pragma once

#include "games/party/minigames/pizza/PizzaRules.h"
#include "platform/scene/Component.h"

namespace QEL::Pizza {

/// The pizza's tuning, on the scene object "Params". Degrees and seconds.
class PizzaParams final : public engine::Component {
public:
    static void Describe(engine::Type<PizzaParams>& type);

    float maxAngularSpeed = 150;   ///< While the leading score is below half the slices.
    float maxAngularSpeed2 = 250;  ///< From then on.
    int slices = 8;                ///< Also the score that ends the game.
    float tapTimeOffset = 0;       ///< The throw is aimed where the pizza will be this much later.
    float tapCooldown = 1;         ///< From a throw to the next tap, and the ingredient back in the hand.
    float acceleration = 1;        ///< How fast the pizza's turn ramps up, a second.
    float cycleTimer = 10;         ///< Carried for the scenes that set it; nothing reads it.
};

/// How the bots throw, on the first child of "AI".
class PizzaAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<PizzaAIParams>& type);

    PizzaBotTuning tuning;
};

}  // namespace QEL::Pizza
