#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"
#include "platform/core/math/Color.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace Selfie {

/// The hat's numbers, apart from the scene.
namespace Balance {
/// The hat's roll from its turn about z, in (-180, 180].
float RollOf(float eulerZ);
/// A sideways velocity after one frame of following the roll's pull: it covers `delta` x `ramp` of the gap.
float FollowedVelocity(float velocity, float roll, float factor, float ramp, float delta);
}  // namespace Balance

class BalancingMinigame_Plimsy;
class BalancingMinigame_Candy;

/// A hat on the head: the creature dropped onto it slides to the low side as the head tilts, and eats the candy that
/// it bumps into, for points and a new candy. One that falls off comes back after a while. It lasts `maxTime`.
class BalancingMinigame final : public MinigameOf<BalancingMinigame, engine::Component> {
public:
    static void Describe(engine::Type<BalancingMinigame>& type);

    void Init() override;
    void Activate() override;
    void EndGame() override;
    int GetScore() const override { return m_score; }

    void ShowScore();
    void EatCandy();
    void SpawnPlimsy();
    void SpawnCandy();
    void RespawnPlimsy();
    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);
    float timeLeft() const { return m_time; }
    const engine::Ref<BalancingMinigame_Plimsy>& plimsy() const { return m_currentPlimsyBody; }
    const engine::Ref<BalancingMinigame_Candy>& candy() const { return m_currentCandy; }

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    float m_scoreDisplayTime = 0;  ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::SceneObject> m_plimsyPrefab;
    engine::Ref<engine::SceneObject> m_candyPrefab;
    engine::Ref<engine::SceneObject> m_playerHat;
    float m_plimsySpeedMultipler = 0.1f;  ///< Target speed for each degree of roll.
    engine::Vec2 m_candySpeedMultipler{0.1f, 0.1f};
    engine::Vec2 m_SpawnBounds;
    float m_SpawnHeight = 1;
    engine::Vec2 m_candySpawnBounds;
    float m_candySpawnHeight = 0.5f;
    float m_velocityRamp = 1;
    int m_candyValue = 10;
    float m_candySpawnDist = 0.3f;
    float m_respawnDelay = 2;
    bool m_hasTutorial = true;
    engine::Ref<engine::SceneObject> m_minigameUI;
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_Collectable;
    engine::Vec2 m_SFXPitchRange{1, 1};

private:
    friend MinigameOf;
    void OnUpdate() override;
    float Roll() const;
    engine::Routine RespawnAfterDelay();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UITimer> m_bar;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<BalancingMinigame_Plimsy> m_currentPlimsyBody;
    engine::Ref<engine::Animator> m_plimsyAbnimator;
    engine::Ref<BalancingMinigame_Candy> m_currentCandy;
    float m_time = 0;
    int m_score = 0;
    bool m_active = false;
};

/// What lies on the hat slides with its roll, as a child of the hat; what leaves it lies loose.
class OnTheHat : public engine::Component {
public:
    static void Describe(engine::Type<OnTheHat>& type);
    /// One frame on or off the hat; `factor` is the speed for each degree of roll.
    void Slide(engine::Transform& hat, float roll, float factor, float ramp);

    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<BalancingMinigame> parentMinigame;
    bool isColliding = false;

protected:
    /// The hat's contacts; true when `collision` was one.
    bool TouchesHat(const engine::Collision2D& collision, bool touching);
};

/// The creature: the candy that it bumps into is eaten, and a kill collider below sends it back.
class BalancingMinigame_Plimsy final : public OnTheHat {
public:
    static void Describe(engine::Type<BalancingMinigame_Plimsy>& type);

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::SceneObject> m_candyFX;  ///< The eating effect, coloured like the candy.

private:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override { TouchesHat(collision, false); }
};

/// A candy: one of its pictures, and the effect's colour that goes with it.
class BalancingMinigame_Candy final : public OnTheHat {
public:
    static void Describe(engine::Type<BalancingMinigame_Candy>& type);
    /// The colour of its picture, or the first when the picture has none.
    engine::Color getSpriteColor() const;

    std::vector<engine::Ref<engine::Sprite>> sprites;
    std::vector<engine::Color> spriteColors;
    int id = 0;
    engine::Ref<engine::SpriteRenderer> SR;

private:
    void OnStart() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override { TouchesHat(collision, false); }
};

/// Marks the hat's collider.
class BalancingMinigame_Hat final : public engine::Component {
public:
    static void Describe(engine::Type<BalancingMinigame_Hat>&) {}
};

/// Marks a kill collider below the hat.
class BalancingMinigame_Collider final : public engine::Component {
public:
    static void Describe(engine::Type<BalancingMinigame_Collider>&) {}
};

}  // namespace Selfie
