#pragma once

#include <string>
#include <vector>

#include "games/selfie/microgames/Microgames.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
}  // namespace engine

namespace Selfie {

/// The frog's numbers, apart from the scene.
namespace FrogTongue {
/// The head's yaw from the game object's turn about the vertical axis, in (-180, 180].
float YawOf(float eulerY);
/// Where the tongue shoots with the head turned by `yaw`: the straight target moved sideways.
engine::Vec3 TargetFor(engine::Vec3 straightTarget, float yaw);
}  // namespace FrogTongue

/// The face is a frog's: each opening of the mouth shoots the tongue at a point that the head's turn moves sideways,
/// and a fly that it touches is ten points and brings another. The clock runs only while the face is close enough.
class FlyCatchingMicrogame final : public MinigameOf<FlyCatchingMicrogame, FaceController> {
public:
    static void Describe(engine::Type<FlyCatchingMicrogame>& type);

    void Init() override;
    void Activate() override {}
    void EndGame() override;
    int GetScore() const override { return m_score; }

    void ShowScore();
    void SpawnBug();
    void CatchFly();
    void PlaySFX(const engine::Ref<engine::AudioClip>& clip);
    float timeLeft() const { return time; }
    bool tongueActive() const { return m_tongueActive; }
    engine::Vec3 tongueTarget() const { return m_tongueTargetOffset; }

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    float m_scoreDisplayTime = 0;  ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::SceneObject> m_tongue;
    engine::Ref<engine::SceneObject> m_tongueModel;
    engine::Ref<engine::SceneObject> m_tongueRoot;
    float m_toungeScale = 1;  ///< The model's length for each unit that the tongue is out.
    float m_tongueSpeed = 10;
    float m_tongueRetractSpeed = 10;
    std::vector<engine::Ref<engine::SceneObject>> m_flies;
    float m_flySpawnSpeed = 2;
    engine::Vec3 m_tongueTarget;
    float m_maxHeadDist = 0;  ///< The face's scale must be above it for the game to run.
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_Tongue;
    engine::Vec2 m_SFXPitchRange{1, 1};
    engine::Ref<engine::AudioClip> m_toofarVo;
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;

private:
    friend MinigameOf;
    void updateFromFaceData(const FaceData& face) override;
    void MoveTongue(float delta);
    void RunClock(const FaceData& face, float delta);
    void StretchTongueModel();
    void DestroyFlies();

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UITimer> m_bar;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<engine::Camera> m_hudCamera;
    engine::Ref<engine::Camera> m_midCamera;
    engine::Ref<engine::SceneObject> GetCloserTxt;
    std::vector<engine::Ref<engine::SceneObject>> m_spawnedFlys;
    engine::Vec3 m_tongueTargetOffset;
    float time = 0;
    float lastBugTime = 0;
    int m_score = 0;
    bool m_tongueActive = false;
    bool m_shouldScore = true;
    bool m_active = false;
};

/// A fly: it picks one of its flights when it starts, and goes at the end of it.
class FlyCatchingMicrogame_Fly final : public engine::Component {
public:
    static void Describe(engine::Type<FlyCatchingMicrogame_Fly>& type);
    void AnimationEnd();

    engine::Ref<engine::Animator> m_animatior;
    int m_numAnimations = 0;  ///< The highest flight's number.

private:
    void OnStart() override;
};

/// The tongue's tip: a fly that it touches is caught, and pulled back with it.
class FlyCatchingMicrogame_Tongue final : public engine::Component {
public:
    static void Describe(engine::Type<FlyCatchingMicrogame_Tongue>& type);

    engine::Ref<FlyCatchingMicrogame> m_parentMicrogame;
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_catch;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Selfie
