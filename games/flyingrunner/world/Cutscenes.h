#pragma once

#include "frameworks/qzv/tween/Tweener.h"
#include "games/flyingrunner/camera/CameraManager.h"
#include "games/flyingrunner/camera/Sequence.h"
#include "games/flyingrunner/setpieces/SetpieceTile.h"

namespace engine {
class ParticleSystem;
}

namespace Jetvane {

class BossPlane;
class RadialBlurEffect;

/// The camera work and effects that go with what happens in a level. One cutscene runs at a time: starting another
/// drops what is left of the last.
class Cutscenes final : public engine::Object {
public:
    static constexpr float kIntroSeconds = 3;
    static constexpr float kPlaneIntroSeconds = 7;
    static constexpr float kToBonusSeconds = 5;
    static constexpr float kFromBonusSeconds = 7;
    static constexpr float kWinSeconds = 6;
    static constexpr float kLoseSeconds = 5;

    /// Who and what appears in them.
    struct Cast {
        engine::Ref<Player> player;
        engine::Ref<CameraManager> camera;
        engine::Ref<RadialBlurEffect> blur;
        engine::Ref<engine::ParticleSystem> transitionClouds;
        engine::Ref<BossPlane> plane;  ///< Absent in most levels.
    };

    explicit Cutscenes(Cast cast) : cast(cast) {}

    void Intro();
    void ToBonus();
    void FromBonus();
    /// `sight` is what the camera turns to, unless there is a plane. It may be absent.
    void Win(engine::Ref<engine::SceneObject> sight);
    void Lose();
    void Setpiece(const SetpieceTile& tile);
    void Boost(float time);
    void Goggles();

    /// Swells, holds, and ebbs to its resting strength.
    void ShowRadialBlur(float amount, float hold = 0);
    void Update(float dt);

private:
    using Action = std::function<void()>;

    void PlaneIntro();
    void PlaneWin();
    void Play(float length, std::vector<SequenceAction> actions);
    void LiftPlayer(float height, float seconds, float delay, QZV::EaseDelegate ease);
    void DoTransitionBoost();

    // The steps that cutscenes are written in. The first number of a camera step is the time that it takes to blend in.
    Action Change(float seconds, CameraData data, QZV::EaseDelegate ease = QZV::Ease::InOut);
    Action Follow(float seconds, engine::Vec3 offset, float fov = 70, float handcam = 0,
                  QZV::EaseDelegate ease = QZV::Ease::InOut);
    Action Target(float seconds, engine::Vec3 offset, float fov = 70);
    Action Spin(float seconds, engine::Vec3 offset, engine::Vec3 start, engine::Vec3 rate);
    Action Focus(float seconds, engine::Vec3 offset, engine::Ref<engine::SceneObject> sight, float fov,
                 float handcam = 0);
    Action Normal() { return Change(1, {}); }
    Action Burst();
    Action Clouds();
    Action Blur(float amount);
    Action MovePlane(float seconds, engine::Vec3 offset, QZV::EaseDelegate ease, float pitch = 0);

    Cast cast;
    QZV::Tweener tweener;
    SequenceManager sequences;
};

}  // namespace Jetvane
