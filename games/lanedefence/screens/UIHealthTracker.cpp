/*
 * Draws the team's health as a row of cloned icons and keeps the hero picture beside it in step
 * with the hero in play. Everything starts when the game session reports INITIALIZED: the tracker
 * attaches to the character system of that moment, reads the full health, builds one icon per
 * point and then turns off those already lost. After that, losses and gains take separate paths,
 * UpdateHealth and UpdateHealthAnimation, both comparing the current health with a remembered
 * on/off flag per icon. The icon list and the flag list share their indexes, so they have to be
 * rebuilt together.
 */
#include "games/lanedefence/screens/UIHealthTracker.h"

#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"

namespace Wobbletons {

std::vector<float> HealthIconPlaces(float width, float height, int count) {
    std::vector<float> places;
    const float first = height / 2, last = width - height / 2;
    for (int index = 0; index < count; ++index) {
        // Dividing by count - 1 puts the last icon exactly on the far end; a single icon would
        // divide by zero, so it takes the middle. With width 300, height 40 and count 3 the ends
        // are 20 and 280 and the places 20, 150 and 280. A count of zero gives an empty list.
        const float along = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
        places.push_back(first + (last - first) * along);
    }
    return places;
}

void UIHealthTracker::Describe(engine::Type<UIHealthTracker>& type) {
    type.Field("_iconTemplate", &UIHealthTracker::_iconTemplate)
        .Field("_emptySprite", &UIHealthTracker::_emptySprite)
        .Field("_characterIcon", &UIHealthTracker::_characterIcon)
        .Method("BuildIcons", &UIHealthTracker::BuildIcons)
        .Method("UpdateHealth", &UIHealthTracker::UpdateHealth)
        .Method("OnHealthChanged", &UIHealthTracker::OnHealthChanged)
        .Method("UpdateHealthAnimation", &UIHealthTracker::UpdateHealthAnimation);
}

void UIHealthTracker::OnCreate() {
    _gameSession = engine::FindComponent<GameSession>();
    if (_gameSession) _gameSession->AddStateChangeListener({this, &UIHealthTracker::OnGameStateChange});
}

void UIHealthTracker::OnDestroy() {
    // The character system is picked up only on INITIALIZED, so either reference may still be
    // empty here.
    if (_gameSession) _gameSession->RemoveStateChangeListener({this, &UIHealthTracker::OnGameStateChange});
    if (_characterSystem) _characterSystem->EventCharacterChange.Remove(this, &UIHealthTracker::ShowHero);
}

void UIHealthTracker::OnGameStateChange(GameState state) {
    if (state != GameState::INITIALIZED) return;
    // The system has to be followed first, since the full health and the hero in play are read
    // from it; without one the full health is 0 and no icons are built.
    FollowTheHeroes(engine::FindComponent<CharacterSystem>());
    _maxHealth = _characterSystem ? _characterSystem->_health : 0;
    if (CharacterData* hero = _characterSystem ? _characterSystem->activeCharacter() : nullptr) ShowHero(*hero);
    BuildIcons();
    // BuildIcons marks every icon as on, so this call brings the row down to the current health if
    // some is already missing.
    UpdateHealth();
}

void UIHealthTracker::FollowTheHeroes(engine::Ref<CharacterSystem> heroes) {
    // The old system must be let go before the reference is overwritten. This also keeps a
    // repeated INITIALIZED from adding the same handler twice.
    if (_characterSystem) _characterSystem->EventCharacterChange.Remove(this, &UIHealthTracker::ShowHero);
    _characterSystem = std::move(heroes);
    if (_characterSystem) _characterSystem->EventCharacterChange.Add(this, &UIHealthTracker::ShowHero);
}

void UIHealthTracker::ShowHero(CharacterData& hero) {
    if (_characterIcon) _characterIcon->sprite = hero._pageIndicator;
}

int UIHealthTracker::CurrentHealth() const {
    const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
    return heroes ? heroes->currentHealth() : 0;
}

void UIHealthTracker::BuildIcons() {
    for (const engine::Ref<engine::SceneObject>& icon : _iconList)
        if (icon) engine::DestroyNow(icon);
    _iconList.clear();
    if (!_iconTemplate) return;
    const engine::Vec2 size = rect().size();
    const engine::Vec2 pivot = rect().pivot();
    for (const float along : HealthIconPlaces(size.x, size.y, _maxHealth)) {
        engine::SceneObject& icon =
            engine::Clone(*_iconTemplate, {.parent = transform(), .rotation = engine::Quat::Identity});
        // Turns a distance from the left edge into an offset from the pivot. With width 300 and
        // pivot 0.5, a place at 20 becomes -130; vertically, a pivot of 0.5 gives 0, the middle of
        // the row.
        icon.rect().SetAnchoredPosition({along - size.x * pivot.x, size.y * (0.5f - pivot.y)});
        if (const engine::Ref<engine::Image> image = icon.GetComponent<engine::Image>(); image && _emptySprite)
            image->sprite = _emptySprite;
        _iconList.push_back(icon);
    }
    _iconStateList.assign(_iconList.size(), true);
}

void UIHealthTracker::Trigger(int icon, const char* trigger) {
    // An index outside the row throws here; both callers loop over the icon list itself.
    const engine::Ref<engine::SceneObject>& shown = _iconList.at(icon);
    if (!shown) return;
    if (const engine::Ref<engine::Animator> animator = shown->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger(trigger);
}

void UIHealthTracker::UpdateHealth() {
    const int health = CurrentHealth();
    for (int icon = 0; icon < static_cast<int>(_iconList.size()); ++icon) {
        // Icon indexes start at 0, so with health 2 of 5 the icons 0 and 1 stay and 2, 3 and 4 go
        // off. The flag keeps an icon already off from being triggered again.
        if (icon < health || !_iconStateList[icon]) continue;
        Trigger(icon, "HealthOff");
        _iconStateList[icon] = false;
    }
}

void UIHealthTracker::UpdateHealthAnimation() {
    const int health = CurrentHealth();
    for (int icon = 0; icon < static_cast<int>(_iconList.size()); ++icon) {
        // The mirror of UpdateHealth: it touches only icons below the health that are flagged off.
        // Going from 2 to 4 turns on the icons 2 and 3.
        if (icon >= health || _iconStateList[icon]) continue;
        Trigger(icon, "HealthOn");
        _iconStateList[icon] = true;
    }
}

}  // namespace Wobbletons
