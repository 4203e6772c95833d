#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Selfie {

/// The moon's phases, as its animator's "Phase" counts them.
enum class MoonStates { Full, Crecent, Hidden };

/// The howl's numbers, apart from the scene.
namespace Howl {
/// The phase after `phase`; `draw` in [0, 1] decides what a hidden moon becomes.
MoonStates NextMoonState(MoonStates phase, float draw);
/// A score as it shows and is kept: to the nearest whole point, halves to the even one.
int Rounded(float score);
}  // namespace Howl

/// Howl at the moon by opening the mouth: points a second while it is full, points lost while it is a crescent or
/// hidden. The moon changes on its own clock.
class ScreechingMicrogame final : public MinigameOf<ScreechingMicrogame, FaceController> {
public:
    static void Describe(engine::Type<ScreechingMicrogame>& type);

    void Init() override;
    void Activate() override;
    void EndGame() override {}
    int GetScore() const override { return Howl::Rounded(score); }

    void PlayHowlSFX();
    void UpdateMoonState();
    void ShowScore();
    MoonStates moon() const { return m_currentMoonState; }

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    float m_scoreDisplayTime = 0;  ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::AudioSource> m_audioSource;
    std::vector<engine::Ref<engine::AudioClip>> m_howlSFX;
    engine::Ref<engine::ParticleSystem> m_fx;
    engine::Ref<engine::Animator> m_eyefx;
    float m_moonHowlTime = 3;  ///< Seconds of a full moon.
    float m_moonWaitTime = 2;  ///< Seconds of a crescent or a hidden moon.
    float m_scoreMultiplier = 1;
    float m_scoreSubtractionMultiplier = 1;
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;

private:
    friend MinigameOf;
    void updateFromFaceData(const FaceData& face) override;
    void Howling(bool open);
    void StopHowling();
    void SetEyes(bool on);

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UITimer> m_bar;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<engine::SceneObject> m_moon;
    engine::Ref<engine::Animator> m_moonAnimator;
    float time = 0;
    float score = 0;  ///< May fall below 0.
    bool m_active = false;
    MoonStates m_currentMoonState = MoonStates::Full;
    float lastMoonTransition = 0;
};

}  // namespace Selfie
