#pragma once

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
}

namespace Wobbletons {

class CharacterData;
class LaneSystem;

/// A hero's portrait, which a tap offers as the hero to change to. It greys out while its hero cannot come in.
class UICharacterPortrait final : public engine::Component, public ICharacterData {
public:
    static void Describe(engine::Type<UICharacterPortrait>& type);

    engine::Ref<CharacterData> characterData() const override { return _characterData; }
    void setCharacterData(engine::Ref<CharacterData> character) override { _characterData = character; }

    void ChangeCharacter(engine::Ref<CharacterData> character);
    void Enable();
    void Disable();

    engine::Ref<CharacterData> _characterData;
    engine::Ref<engine::Image> _portrait;          ///< The image of the same object when unset.
    engine::Ref<engine::Image> _portraitCooldown;  ///< May be absent.

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _isDead = false;
};

/// Pushes every enemy one tile back whenever the hero in play changes, the far end of each lane first so that a
/// packed lane moves back as a block.
class KnockbackSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<KnockbackSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    void OnCharacterChange(CharacterData& character);
    void KnockbackLane(Direction direction);

private:
    engine::Ref<LaneSystem> _laneSystem;
};

}  // namespace Wobbletons
