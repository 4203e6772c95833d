#pragma once

#include <vector>

#include "games/lanedefence/session/GameState.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Image;
}

namespace Wobbletons {

class CharacterData;
class CharacterSystem;
class GameSession;

/// Where each of `count` health icons sits along a rectangle of that size, from its left edge: the first and last
/// half its height in from the ends, the rest evenly between; a single icon in the middle.
std::vector<float> HealthIconPlaces(float width, float height, int count);

/// The team's health as a row of icons across the component's rectangle. Points lost turn their icons off from the
/// right, points regained turn them on from the left; an icon animates only when it changes. Beside them, the hero in
/// play: its small icon follows every change of hero.
class UIHealthTracker final : public engine::Component {
public:
    static void Describe(engine::Type<UIHealthTracker>& type);

    void BuildIcons();
    /// Turns off the icons of the points lost.
    void UpdateHealth();
    void OnHealthChanged() { UpdateHealth(); }
    /// Turns on the icons of the points regained.
    void UpdateHealthAnimation();

    engine::Ref<engine::SceneObject>
        _iconTemplate;  ///< An image, with an animator that has "HealthOff" and "HealthOn".
    engine::Ref<engine::Sprite> _emptySprite;
    engine::Ref<engine::Image> _characterIcon;  ///< Shows the hero in play; may be absent.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGameStateChange(GameState state);
    /// Listens to `heroes`' changes of hero in place of those of the last level's system.
    void FollowTheHeroes(engine::Ref<CharacterSystem> heroes);
    void ShowHero(CharacterData& hero);
    int CurrentHealth() const;
    void Trigger(int icon, const char* trigger);

    engine::Ref<GameSession> _gameSession;
    engine::Ref<CharacterSystem> _characterSystem;
    int _maxHealth = 0;
    std::vector<engine::Ref<engine::SceneObject>> _iconList;
    std::vector<bool> _iconStateList;
};

}  // namespace Wobbletons
