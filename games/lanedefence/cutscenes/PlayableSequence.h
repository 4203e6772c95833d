#pragma once

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class TimelinePlayer;
}

namespace Wobbletons {

/// Anything that plays for a while and reports its end.
class ISequencePlayer {
public:
    virtual ~ISequencePlayer() = default;
    virtual void PlaySequence(engine::Callback<> onEnd) = 0;
    virtual void StopSequence() = 0;
};

/// A timeline on the same object, played as one scene of a story or as a hero's special move. It reports the end of
/// its timeline once; a sequence that is stopped, or whose object is put away while it plays, reports only what
/// `StopSequence` says. Without a timeline it plays nothing.
///
///     sequence.SetDirection(Direction::Left);
///     sequence.PlaySequence({this, &Skill::Land});
class PlayableSequence final : public engine::Component, public ISequencePlayer, public IPausable, public IDirection {
public:
    static void Describe(engine::Type<PlayableSequence>& type);

    /// From the start. A sequence that freezes the game stops its clock outright.
    void PlaySequence();
    /// From where its timeline stands, with the stopped clock of the game if it freezes it. An absent callback keeps
    /// the one given before.
    void PlaySequence(engine::Callback<> onEnd) override;
    /// Gives the clock back if it froze it, and stops the timeline; only a timeline that played reports an end.
    void StopSequence() override;
    void Pause() override;
    /// Only a paused timeline goes on.
    void Resume() override;

    Direction direction() const override { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    /// The timeline's time in seconds, or -1 without one.
    double currentTime() const;
    bool isSequencePlaying() const { return _isSequencePlaying; }

    Direction _direction = Direction::Up;  ///< The lane of the move, which effects in the scene turn towards.
    bool _isTimeFrozen = false;            ///< The game's clock stands while it plays.
    engine::Event<> EventSequencePlay;
    engine::Event<> EventSequenceEnd;

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnDirectorStopped();
    void PlayDirector(bool fromStart);

    engine::Ref<engine::TimelinePlayer> _director;
    engine::Callback<> _onSequenceEndCallback;
    bool _isSequencePlaying = false;
    bool directorStarted = false;  ///< Its timeline was played by us and has not ended or been stopped since.
};

}  // namespace Wobbletons
