/*
 * Shows one hero's picture and availability, and pushes the enemies back when the hero in play
 * changes. The portrait takes its hero through ChangeCharacter, then reads that hero's life and
 * cooldown afresh in each update, so no event has to tell it of a change. The knockback half works
 * by event instead: it listens from StartSystem to ShutdownSystem and sends each change down the
 * lanes one by one. Both find the systems they need in the session or scene, and do without those
 * that are absent.
 */
#include "games/lanedefence/heroes/UICharacterPortrait.h"

#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"

namespace Wobbletons {
namespace {
constexpr engine::Color kGreyedOut{0.4f, 0.4f, 0.4f, 1};
constexpr float kCooldownShownSeconds = 30;  // A cooldown this long or longer empties the fill.
}  // namespace

void UICharacterPortrait::Describe(engine::Type<UICharacterPortrait>& type) {
    type.Field("_characterData", &UICharacterPortrait::_characterData)
        .Field("_portrait", &UICharacterPortrait::_portrait)
        .Field("_portraitCooldown", &UICharacterPortrait::_portraitCooldown)
        .Method("ChangeCharacter", &UICharacterPortrait::ChangeCharacter)
        .Method("Enable", &UICharacterPortrait::Enable)
        .Method("Disable", &UICharacterPortrait::Disable);
}

void UICharacterPortrait::OnStart() {
    if (!_portrait) _portrait = GetComponent<engine::Image>();
    ChangeCharacter(_characterData);
}

// Swaps picture and fill along with the hero, where setCharacterData swaps the hero alone. Null
// keeps the present hero.
void UICharacterPortrait::ChangeCharacter(engine::Ref<CharacterData> character) {
    if (!character) return;
    _isDead = false;
    if (!_portrait) _portrait = GetComponent<engine::Image>();
    _characterData = character;
    // The new hero is already taken over here; without a picture of its own, only the image and
    // the fill stay as they were.
    if (!character->portrait) return;
    if (_portrait) _portrait->sprite = character->portrait;
    if (_portraitCooldown) _portraitCooldown->fillAmount = 1;
}

// Changes the tint only. While a hero is set, OnUpdate chooses the tint again each frame, so a
// call from elsewhere lasts until then.
void UICharacterPortrait::Enable() {
    if (_portrait) _portrait->color = engine::Color::White;
}

void UICharacterPortrait::Disable() {
    if (_portrait) _portrait->color = kGreyedOut;
}

// A hero changed away from stays out for the rest of the level: its cooldown never runs down within it. Once the
// level has ended, the team shows whole: each hero comes in again in the next level.
void UICharacterPortrait::OnUpdate() {
    if (!_characterData) return;
    // Without a CharacterSystem both flags below are false, and the hero's own life and cooldown
    // decide alone.
    const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
    const bool inPlay = heroes && heroes->activeCharacter() == _characterData.Get();
    const bool levelOver = heroes && heroes->AreChangesOver();
    const bool out = !levelOver && (!_characterData->isAlive || _characterData->changeCooldown > 0);
    if (!_characterData->isAlive) _isDead = true;
    // The hero in play stays bright even with a cooldown: at 12 seconds it shows white in play and
    // grey on the bench.
    if (out && !inPlay) {
        Disable();
    } else {
        Enable();
    }
    // The fill grows as the cooldown shrinks: 30 seconds left give 0, 15 give 0.5 and 3 give 0.9.
    if (_portraitCooldown && _characterData->changeCooldown > 0)
        _portraitCooldown->fillAmount = 1 - _characterData->changeCooldown / kCooldownShownSeconds;
}

void KnockbackSystem::Describe(engine::Type<KnockbackSystem>&) {}

void KnockbackSystem::InitializeSystem(GameSession& session) { _laneSystem = session.GetSessionSystem<LaneSystem>(); }

void KnockbackSystem::StartSystem(GameSession& session) {
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Add(this, &KnockbackSystem::OnCharacterChange);
}

// Takes off the same object and method pair that StartSystem added, so no change of hero reaches
// this system after the session has shut it down.
void KnockbackSystem::ShutdownSystem(GameSession& session) {
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Remove(this, &KnockbackSystem::OnCharacterChange);
}

void KnockbackSystem::OnCharacterChange(CharacterData&) {
    for (Direction direction : kDirections) KnockbackLane(direction);
}

void KnockbackSystem::KnockbackLane(Direction direction) {
    const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
    if (!_laneSystem || !enemies) return;
    // An occupant that the enemy system does not know is passed over, and the rest of the lane
    // still moves.
    for (const Occupant who : _laneSystem->board().KnockbackOrder(direction))
        if (EnemyActor* enemy = enemies->Find(who)) enemy->Knockback();
}

}  // namespace Wobbletons
