#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace Selfie {

class SortingHatMicrogame_Treat;

/// A treat drops onto the hat on the head; a tilt slides it off into a catcher, which eats the kind that it wants
/// for points and knocks any other away. The clock waits while the face is too close.
class SortingHatMicrogame final : public MinigameOf<SortingHatMicrogame, FaceController> {
public:
    static void Describe(engine::Type<SortingHatMicrogame>& type);

    void Init() override;
    void Activate() override;
    void EndGame() override {}
    int GetScore() const override { return m_score; }

    void Spawntreat();
    /// A treat of the catcher's kind was eaten.
    void CatchTreat();
    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);
    void ShowScore();
    float timeLeft() const { return m_time; }
    const engine::Ref<SortingHatMicrogame_Treat>& treat() const { return m_currenttreatBody; }

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    float m_scoreDisplayTime = 0;  ///< Kept for the scenes; nothing reads it.
    int m_scoreMultiplayer = 10;   ///< Points a treat eaten.
    float m_minHeadDist = 100;     ///< A face whose scale is above it is too close.
    std::vector<engine::Ref<engine::SceneObject>> m_treatPrefabs;
    engine::Ref<engine::SceneObject> m_playerHat;
    float m_treatSpeedMultipler = 0.1f;
    engine::Vec2 m_SpawnBounds;
    float m_SpawnHeight = 1;
    float m_velocityRamp = 1;
    bool m_hasTutorial = true;
    engine::Ref<engine::SceneObject> m_minigameUI;
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_Collectable;
    engine::Vec2 m_SFXPitchRange{1, 1};
    engine::Ref<engine::AudioClip> m_tooCloseVO;
    engine::Ref<engine::SceneObject> TreatHint1;
    engine::Ref<engine::SceneObject> TreatHint2;

private:
    friend MinigameOf;
    void updateFromFaceData(const FaceData& face) override;
    void SteerTreat();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UITimer> m_bar;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<engine::Animator> m_finalScoreAnimator;
    engine::Ref<SortingHatMicrogame_Treat> m_currenttreatBody;
    engine::Ref<engine::Animator> m_treatAbnimator;
    engine::Ref<engine::SceneObject> getBackTxt;
    float m_time = 0;
    int m_score = 0;
    bool m_active = false;
};

/// A treat of one kind; it tells its game what it meets.
class SortingHatMicrogame_Treat final : public engine::Component {
public:
    static void Describe(engine::Type<SortingHatMicrogame_Treat>& type);

    int m_ID = 0;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<SortingHatMicrogame> parentMinigame;
    bool isColliding = false;

private:
    void OnUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};

/// Eats the treats of its kind, and knocks the others away.
class SortingHatMicrogame_Catcher final : public engine::Component {
public:
    static void Describe(engine::Type<SortingHatMicrogame_Catcher>& type);
    void CatchTreat();
    void RefuseTreat();

    int desiredID = 0;
    engine::Ref<engine::Animator> m_animator;
};

}  // namespace Selfie
