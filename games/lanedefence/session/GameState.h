#pragma once

namespace Wobbletons {

class GameSession;

/// The states of a level's session, one bit each, so that a screen can name several at once.
enum class GameState {
    NONE = 0,
    READY = 1,
    INITIALIZING = 2,
    INITIALIZED = 4,
    STARTING = 8,
    STARTED = 16,
    PAUSED = 32,
    ENDING = 64,
    ENDED = 128,
};

constexpr bool IsAnyOf(GameState state, int mask) { return (static_cast<int>(state) & mask) != 0; }

/// A gameplay system of the level: the session brings each one up, starts it a frame later, and shuts it down.
class IGameSessionSystem {
public:
    virtual ~IGameSessionSystem() = default;
    virtual void InitializeSystem(GameSession& session) = 0;
    virtual void StartSystem(GameSession& session) = 0;
    virtual void ShutdownSystem(GameSession& session) = 0;
};

/// Whatever stops while the session is paused.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Wobbletons
