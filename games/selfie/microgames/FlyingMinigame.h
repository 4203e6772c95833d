#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/FlightState.h"
#include "games/selfie/microgames/Microgames.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider2D;
class Renderer;
}  // namespace engine

namespace Variables {
class TextureScroll2UVsModular;
}

namespace Selfie {

class StaticFaceTracking;

/// The flight's numbers, apart from the scene: where the character is steered, and how the clouds quicken.
namespace Flight {
/// The character's x in the game's space, from its steering share (0 at the left edge, 1 at the right).
float CharacterX(float share);
/// The steering share moved towards the finger's at `screenWidthsPerSecond`.
float Steered(float share, float target, float screenWidthsPerSecond, float deltaSeconds);
/// A point's quickening: the cloud speed stays within [-cap, cap].
float NextCloudSpeed(float speed, float increment, float cap);
/// ...and the seconds between clouds within [cap, 100].
float NextSpawnSeconds(float seconds, float increment, float cap);
}  // namespace Flight

/// A background object that joins the flight once the score reaches `score`.
struct FlyingObjects {
    static void Describe(engine::Type<FlyingObjects>& type);
    int score = 0;
    engine::Ref<engine::SceneObject> spawnable;
};

/// Fly up through the sky, steered left and right by a finger: a point a second and five a collectable; three
/// clouds end the flight. It flies from its `Init`; the framework's `Activate` adds nothing.
class FlyingMinigame final : public engine::Component, public IMinigame {
public:
    static void Describe(engine::Type<FlyingMinigame>& type);

    const engine::Ref<engine::SceneObject>& miniGameUI() const override { return m_minigameUI; }
    void SetMiniGameUIInstance(MinigameUIHandler& handler) override { m_minigameUIInstance = handler; }
    const engine::Ref<engine::Sprite>& logo() const override { return m_logo; }
    const std::string& titleText() const override { return m_titleText; }
    const std::string& subText() const override { return m_subText; }
    bool active() const override { return flight.Active(); }
    void SetActive(bool active) override;
    bool hasTutorial() const override { return m_hasTutorial; }
    bool ducksBottomPanel() const override { return m_ducksBottomPanel; }
    void Init() override;
    void Activate() override {}
    void EndGame() override {}
    int GetScore() const override { return m_score; }

    void HitCloud();
    void GetCollectable();
    void SpawnCloud();
    void PlayEndAnimation();
    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);
    void PlayVO(const engine::Ref<engine::AudioClip>& clip);
    int lives() const { return m_currentLives; }
    float cloudSpeed() const { return m_currentcloudSpeed; }
    float cloudSeconds() const { return m_currentcloudSpawnSpeed; }

    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    bool m_ducksBottomPanel = false;
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;
    engine::Ref<StaticFaceTracking> m_faceTracking;  ///< The child's face on the flyer, shown only in flight.
    engine::Ref<engine::Transform> m_playerTransform;
    engine::Ref<engine::Animator> m_animator;
    float m_movementSpeed = 2;
    float m_xMovementSpeed = 1.5f;  ///< Screen widths a second.
    float m_activeYPos = 0;         ///< The height while not flying.
    float m_inActiveYPos = 0;       ///< The height while flying.
    int m_lives = 3;
    engine::Ref<engine::ParticleSystem> m_particles;
    float m_animationTransitionTime = 1.5f;
    std::vector<engine::Ref<engine::SceneObject>> m_cloudsToSpawn;
    float m_cloudSpeed = 1;
    float m_cloudSpawnSpeed = 1;
    float m_cloudKillPos = -10;
    float m_cloudSpeedIncrement = 0.001f;
    float m_cloudSpawnSpeedIncrement = -0.001f;
    float m_cloudSpeedCap = 0.001f;
    float m_cloudSpawnSpeedCap = 0;
    engine::Ref<engine::SceneObject> m_cloudParent;
    float m_bgColorFinalTime = 1;
    engine::Ref<engine::Renderer> m_bgRenderer;
    float m_bgspeed = 0;
    engine::Ref<Variables::TextureScroll2UVsModular> m_bgscrolling;
    std::vector<FlyingObjects> backgroundObjects;
    engine::Ref<engine::AudioSource> m_constantSFX;
    engine::Ref<engine::AudioSource> m_sFX;
    engine::Ref<engine::AudioSource> m_vo;
    engine::Ref<engine::AudioClip> m_constantSound;
    engine::Ref<engine::AudioClip> m_sfx_Collectable;
    engine::Ref<engine::AudioClip> m_sfx_Start;
    engine::Ref<engine::AudioClip> m_sfx_HitCloud;
    engine::Ref<engine::AudioClip> m_sfx_Fail;
    std::vector<engine::Ref<engine::AudioClip>> m_vo_HitCloud;
    std::vector<engine::Ref<engine::AudioClip>> m_vo_Fail;
    std::vector<engine::Ref<engine::AudioClip>> m_vo_Collectable;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void startafterReady();
    void Fly(float delta);
    void ScorePoint();
    void ShowScore();
    void SetScroll(float speed);
    void SetFaceShown(bool shown);
    void PlayRandomVO(const std::vector<engine::Ref<engine::AudioClip>>& voices);
    engine::Routine ShowFailScore();
    engine::Routine StartTransition();
    engine::Routine EndTransition();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UIScorePanel> m_scorePanel;
    FlightState flight;
    int m_currentLives = 0;
    float m_currentcloudSpeed = 0;
    float m_currentcloudSpawnSpeed = 0;
    int m_score = 0;
    float m_lastScoreTime = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_currentClouds;
    float m_lastCloud = 0;
    float xpos = 0.5f;
    float ypos = 0.5f;
    float inputxpos = 0.5f;
    float bgcolor = 0;
    float mgTime = 0;
    float newbgcolor = 0;
};

/// On the character's trigger: a cloud or a collectable that it meets counts once.
class FlyingMinigame_Overlap final : public engine::Component {
public:
    static void Describe(engine::Type<FlyingMinigame_Overlap>& type);
    engine::Ref<FlyingMinigame> mg;

private:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Marks a cloud.
class FlyingMinigame_Obstacle final : public engine::Component {
public:
    static void Describe(engine::Type<FlyingMinigame_Obstacle>&) {}
};

/// Marks a collectable.
class FlyingMinigame_Collectable final : public engine::Component {
public:
    static void Describe(engine::Type<FlyingMinigame_Collectable>&) {}
};

}  // namespace Selfie
