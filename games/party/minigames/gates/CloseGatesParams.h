#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace QEL::Gates {

/// Close-the-gates' tuning, on the scene object "Params". Milliseconds unless a field says otherwise.
class CloseGatesParams final : public engine::Component {
public:
    static void Describe(engine::Type<CloseGatesParams>& type);

    int totalTimer = 20000;
    float doorMoveTime = 0.25f;  ///< Seconds a door takes to slide across.
    int timeForGem = 2000;       ///< Between two timed spawns.
    int timeBeforeBadGems = 5000;
    float badGemChance = 0.25f;
    int initialGems = 4;
    int minGemsOnScreen = 2;  ///< Fewer balls in play are topped up at once.
    int maxGemsOnScreen = 6;  ///< The pool's size.
    float gemSpawnRadius = 2;
    float goodGemSpeed = 5;  ///< Units a second, of balls worth 0 or more.
    float badGemSpeed = 5;
    std::vector<int> momentsForSpeedChange{0, 5000, 10000};  ///< Play after which each speed stage begins.
    std::vector<float> speedChange{1, 1.5f, 2};
    float gemAccel = 0.25f;  ///< How fast a ball's start-up factor grows.
    int initPlayerLives = 15;
};

/// How the bots work their doors, on the first child of "AI". Milliseconds.
class CloseGatesAiParams final : public engine::Component {
public:
    static void Describe(engine::Type<CloseGatesAiParams>& type);

    int randomCloseMin = 100;
    int randomCloseMax = 500;
    int randomOpenMin = 300;
    int randomOpenMax = 800;
};

}  // namespace QEL::Gates
