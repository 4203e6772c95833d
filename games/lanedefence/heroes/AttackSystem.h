#pragma once

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class CharacterData;
class LaneSystem;

/// Tells the scene of every hero attack, with its direction, and keeps the active hero's attack skill in force: at
/// each hero change the previous hero's attack-skill modifiers leave the attribute system and the new hero's come.
class AttackSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<AttackSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    void OnCharacterChange(CharacterData& character);
    /// Raises `EventCharacterAttack`; the heroes' system hands it every attack of the actor.
    void PlayerAttack(Direction direction);

    CharacterData* character() const { return _character.Get(); }

    engine::Event<Direction> EventCharacterAttack;

private:
    engine::Ref<CharacterData> _character;
    engine::Ref<LaneSystem> _laneSystem;
    bool _isAttackReady = false;
};

}  // namespace Wobbletons
