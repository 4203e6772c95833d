#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Selfie {

/// Catch the treats that fall over the camera's picture: open the mouth under one to take it, shut it to crunch it.
/// Treats come more often every second; a face too near the camera is asked to move back, and the game waits.
class MouthCatchMicrogame final : public MinigameOf<MouthCatchMicrogame, FaceController> {
public:
    static void Describe(engine::Type<MouthCatchMicrogame>& type);

    /// Where treats appear: x between these, at this height and depth.
    static constexpr float kSpawnHalfWidth = 10, kSpawnHeight = 45, kSpawnDepth = 100;

    void Init() override;
    void Activate() override {}
    void EndGame() override { ClearPickups(); }
    int GetScore() const override { return score; }
    void ShowScore();
    void SpawnPickup();
    void ClearPickups();
    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);

    /// The treats falling and not yet taken.
    const std::vector<engine::Ref<engine::SceneObject>>& spawnedPickups() const { return m_spawnedPickups; }
    float currentCooldown() const { return m_current_cooldown; }
    bool holding() const { return m_shouldScore; }
    float timeLeft() const { return time; }

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    float m_scoreDisplayTime = 0;                    ///< Not read.
    engine::Ref<engine::SceneObject> MouthCollider;  ///< Its world x, y and local scale x, y are the mouth's zone.
    float m_cooldown = 1;                            ///< Seconds between treats at the start.
    engine::Ref<engine::SceneObject> m_pickup;
    float m_MaxScale = 1;  ///< A face of a larger scale is too near.
    int m_treatValue = 3;
    float m_treatIncrement = 0.1f;  ///< Taken off the interval every second, without end.
    engine::Ref<engine::ParticleSystem> m_crunchFX;
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_Collectable;
    engine::Vec2 m_SFXPitchRange{1, 1};
    engine::Ref<engine::AudioClip> m_tooCloseVo;
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;

private:
    friend MinigameOf;
    void updateFromFaceData(const FaceData& face) override;
    void AskToMoveBack();
    void ShowTooClose(bool shown);
    void TakeTreatInTheMouth();
    void Crunch();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UITimer> m_bar;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<engine::SceneObject> m_tooCloseText;
    float time = 0;
    int score = 0;
    bool m_shouldScore = true;  ///< Holding a treat taken and not yet crunched.
    bool m_active = false;
    float lastSpawn = 0;
    float lastinc = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_spawnedPickups;
    float m_current_cooldown = 0;
};

/// A treat: one of its pictures, drawn as it is made, with the colour of its crunch.
class MouthCatchMicrogame_Pickup final : public engine::Component {
public:
    static void Describe(engine::Type<MouthCatchMicrogame_Pickup>& type);

    std::vector<engine::Ref<engine::Sprite>> m_sprites;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    std::vector<engine::Color> m_colors;  ///< One for each picture.
    engine::Color treatColor = engine::Color::White;

private:
    void OnCreate() override;
};

}  // namespace Selfie
