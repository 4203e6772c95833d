#pragma once

#include <string>

#include "platform/core/Event.h"

namespace StageKit {

enum class SWIPE { UP, DOWN, LEFT, RIGHT, NONE };

/// What screens and worlds ask of the game's `Main`. A game ignores those that it has no use for.
enum class FLOW_EVENT {
    SPLASH_PLAY,
    GAMEPLAY_LOADING_COMPLETE,
    GAMEPLAY_PAUSE,
    PAUSE_RESUME_GAME,
    PAUSE_EXIT_GAME,
    GAMEPLAY_WIN,
    GAMEPLAY_LOSE,
    LEVEL_SELECT_OPEN,
    LEVEL_COMPLETE_CONTINUE,
    UPGRADE_OPEN,
    UPGRADE_CLOSE,
};

/// The member's name, or the number of a value that has none.
std::string NameOf(FLOW_EVENT event);

/// The events that the kit raises or listens to. A game keeps its others in a hub of its own.
struct HubEvents {
    engine::Event<FLOW_EVENT> eventFlow;
    engine::Event<std::string> eventSceneLoaded;      ///< The scene's name.
    engine::Event<std::string> eventSceneLoadFailed;  ///< The name of the scene's bundle.
    engine::Event<std::string> eventUpdateDisplay;    ///< The key that was written to `QZV::Cloud`.
    engine::Event<std::string> eventNewVOText;        ///< The subtitle of the line that has started.
    engine::Event<> eventTransitionFinished;          ///< The wipe has uncovered the screen.

    engine::Event<SWIPE> eventSwipe;
    engine::Event<engine::Vec2> eventTap;     ///< In screen pixels.
    engine::Event<float, float> eventDoDrag;  ///< This frame's movement, in tens of pixels.
    engine::Event<> eventDragStart;
    engine::Event<> eventDragEnd;
};

/// This launch's events.
///
///     Hub().eventSwipe.Add(this, &Player::ChangeLane);
///     Hub().eventFlow.Raise(FLOW_EVENT::GAMEPLAY_PAUSE);
HubEvents& Hub();

}  // namespace StageKit
