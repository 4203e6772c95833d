#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace QEL {

/// The tuning of the set-up screens, the extra gems of the awards and the characters' dice: the component of the
/// scene object "SetUpParams".
class GuiSetupParams final : public engine::Component {
public:
    static void Describe(engine::Type<GuiSetupParams>& type);
    /// The component of "SetUpParams"; may be absent.
    static engine::Ref<GuiSetupParams> Find();

    using Dice = std::array<int, 6>;
    static constexpr int kCharactersWithDice = 16;

    int turnsOpt1 = 2, turnsOpt2 = 3, turnsOpt3 = 4, turnsOpt4 = 5;
    int gemsOpt1 = 10, gemsOpt2 = 11, gemsOpt3 = 12, gemsOpt4 = 13;
    int gemsMinigameMaster = 10, gemsImpressnator = 10, gemsMostPersistant = 10;
    /// By character id - 1.
    static constexpr std::array<Dice, kCharactersWithDice> kDefaultDice{{
        {1, 1, 3, 4, 6, 6},
        {1, 2, 2, 5, 6, 6},
        {1, 3, 3, 4, 4, 6},
        {0, 0, 0, 6, 7, 8},
        {1, 1, 1, 6, 6, 6},
        {0, 1, 2, 6, 6, 6},
        {1, 3, 3, 3, 5, 6},
        {1, 1, 2, 4, 6, 6},
        {1, 1, 1, 5, 5, 8},
        {0, 2, 3, 4, 5, 7},
        {3, 3, 3, 4, 4, 4},
        {2, 2, 2, 5, 5, 5},
        {1, 1, 1, 6, 6, 6},
        {0, 1, 2, 5, 6, 7},
        {0, 2, 2, 5, 5, 7},
        {2, 2, 2, 4, 4, 7},
    }};
    std::array<Dice, kCharactersWithDice> dice = kDefaultDice;
};

}  // namespace QEL
