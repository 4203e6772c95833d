/*
 * Swaps attack-skill modifiers in the shared attribute system as the active hero changes, and
 * passes attacks on as events. The swap runs from the heroes' change event, which is listened to
 * between start and shutdown. Attacks take a separate path that touches neither the hero nor its
 * modifiers.
 */
#include "games/lanedefence/heroes/AttackSystem.h"

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/skills/SkillData.h"

namespace Wobbletons {
namespace {

/// The modifiers of the hero's attack skill at its level; none while the skill is locked.
const std::vector<engine::Ref<Attribute::AttributeModifier>>* AttackModifiersOf(const CharacterData& hero) {
    // A hero without an attack skill and a skill without a current level both give null, which the
    // caller takes as nothing to add or remove.
    const SkillLevel* level = hero._skillAttack ? hero._skillAttack->getCurrentValue() : nullptr;
    return level ? &level->_modifiers : nullptr;
}

}  // namespace

void AttackSystem::Describe(engine::Type<AttackSystem>& type) {
    type.Field("EventCharacterAttack", &AttackSystem::EventCharacterAttack)
        .Method("PlayerAttack", &AttackSystem::PlayerAttack);
}

void AttackSystem::InitializeSystem(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
    _isAttackReady = true;
}

void AttackSystem::StartSystem(GameSession& session) {
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Add(this, &AttackSystem::OnCharacterChange);
}

void AttackSystem::ShutdownSystem(GameSession& session) {
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Remove(this, &AttackSystem::OnCharacterChange);
}

void AttackSystem::OnCharacterChange(CharacterData& character) {
    // The same hero told again keeps its skill once: the attribute system counts a modifier added twice twice.
    if (_character.Get() == &character) return;
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    // The first hero has no predecessor, so nothing is removed then.
    if (_character && attributes)
        if (const auto* modifiers = AttackModifiersOf(*_character))
            for (const engine::Ref<Attribute::AttributeModifier>& modifier : *modifiers)
                if (modifier) attributes->RemoveModifier(*modifier);
    // Must follow the removal, which finds the old modifiers through `_character`. It comes before
    // the check below, so `character()` is up to date even without an attribute system.
    _character = character;
    if (!attributes) return;
    if (const auto* modifiers = AttackModifiersOf(character))
        for (const engine::Ref<Attribute::AttributeModifier>& modifier : *modifiers)
            if (modifier) attributes->AddModifier(*modifier);
}

// Each call raises one event, even before a first hero is set.
void AttackSystem::PlayerAttack(Direction direction) { EventCharacterAttack.Raise(direction); }

}  // namespace Wobbletons
