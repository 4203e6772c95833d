#pragma once

#include <string_view>

namespace Wobbletons {

/// The parameters of a hero's animation graph that the code sets or reads. The graphs are content, so these names
/// are what a graph must call them.
struct CharacterAnimationParameterConstants {
    static constexpr std::string_view VERTICAL = "Vertical";      ///< int: 1 up, -1 down, 0 otherwise.
    static constexpr std::string_view HORIZONTAL = "Horizontal";  ///< int: -1 left, 1 right, 0 otherwise.
    static constexpr std::string_view ATTACK = "Attack";          ///< trigger.
    static constexpr std::string_view SPECIAL = "Special";        ///< bool while special, trigger for a frenzy.
    static constexpr std::string_view DEATH = "Death";            ///< bool.
    static constexpr std::string_view HIT = "Hit";      ///< bool, which the graph clears as the hit clip is left.
    static constexpr std::string_view PEAK = "Peak";    ///< bool: the idle hero peeks along a lane.
    static constexpr std::string_view INTRO = "Intro";  ///< Only the graph reads it.
    static constexpr std::string_view ATTACK_SPEED = "AttackSpeed";        ///< float: 1 plays as drawn.
    static constexpr std::string_view BACKSWING_SPEED = "BackswingSpeed";  ///< float: 1 plays as drawn.
    static constexpr std::string_view IDLE = "Idle";                       ///< bool, read: back in the idle clip.
    static constexpr std::string_view WIN = "Win";                         ///< trigger.
};

/// The parameters of an enemy's animation graph.
struct EnemyAnimationParameterConstants {
    static constexpr std::string_view VERTICAL = "Vertical";
    static constexpr std::string_view HORIZONTAL = "Horizontal";
    static constexpr std::string_view ATTACK = "Attack";  ///< trigger.
    static constexpr std::string_view DEATH = "Death";    ///< bool.
    static constexpr std::string_view HIT = "Hit";        ///< trigger.
    static constexpr std::string_view MOVE = "Move";      ///< bool.
    static constexpr std::string_view LEFT = "Left";
    static constexpr std::string_view RIGHT = "Right";
    static constexpr std::string_view UP = "Up";
    static constexpr std::string_view DOWN = "Down";
};

}  // namespace Wobbletons
