#pragma once

#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class GameSession;
class PlayableSequence;
struct GameSessionData;

/// Starts the game scene's session with the level chosen on the saga map, or with the scene's own test record.
class GameSessionController final : public engine::Component {
public:
    static void Describe(engine::Type<GameSessionController>& type);

    void StartSession(GameSessionData& data);
    /// For testers: starts the scene's test record again once the session is ready, paused or over.
    void ButtonStartSession();
    /// For testers: ends the session at once, keeping no result.
    void ButtonRestart();

    engine::Ref<GameSession> _session;
    /// May be absent. The level's opening scene, played a moment after the session is made; the scene's own bindings
    /// then start the session.
    engine::Ref<PlayableSequence> _introSequence;

private:
    void OnStart() override;
    void OnGameSessionGameStateChange(GameState) {}
    void PlayIntro();
};

}  // namespace Wobbletons
