#pragma once

#include "frameworks/qzv/tween/Ease.h"
#include "platform/render/Camera.h"

namespace Jetvane {

class WorldTurnManager;

enum class CAMERA_MODE {
    FOLLOW,         ///< Trails the flyer, and lags behind its moves across the lanes.
    SPIN,           ///< Circles it, as far away as the offset is long.
    TARGET_PLAYER,  ///< Looks at it from the offset.
    FOCUS_TARGET,   ///< Looks from the offset at something else.
};

/// One way of filming the flyer. The defaults are those of normal play.
struct CameraData {
    CAMERA_MODE mode = CAMERA_MODE::FOLLOW;
    engine::Vec3 offset{0, 0, -8};
    float fov = 70;
    float handcam = 0;                             ///< How much the view sways.
    engine::Vec3 spin;                             ///< In turns.
    engine::Vec3 spinSpeed;                        ///< Turns a second.
    engine::Ref<engine::SceneObject> focusTarget;  ///< May be absent: it looks straight ahead.
};

/// Works out where the camera stands and what it looks at, and sets its field of view. A change never cuts: for a
/// while both the old and the new way are worked out, and blended.
class CameraManager final : public engine::Object {
public:
    CameraManager(engine::Camera& camera, engine::Transform& flyer, WorldTurnManager& turns);

    engine::Vec3 cameraPos() const { return view.position + shake; }
    engine::Vec3 cameraTargetPos() const { return view.target + sway; }

    /// During a blend, the new one starts from where that one was heading. `duration` is above 0.
    void ChangeMode(const CameraData& data, float duration, QZV::EaseDelegate curve = QZV::Ease::InOut);
    void SetFocusTarget(float duration, engine::Vec3 offset, engine::Ref<engine::SceneObject> target, float fov,
                        float handcam);
    void ReturnToNormalGameplay(float duration) { ChangeMode({}, duration); }
    /// Never cuts a longer shake short.
    void ScreenShake(float duration);
    void Update(float dt);

private:
    struct View {
        engine::Vec3 position, target;
    };

    void Blend(float dt);
    View Calculate(CameraData& data, float dt) const;
    View CalculateFollow(engine::Vec3 offset) const;
    void CalculateHandcam(float strength);
    void Shake(float dt);
    /// Also how much width it keeps on a narrow screen.
    void SetFieldOfView(float degrees);

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> flyer;
    engine::Ref<WorldTurnManager> turns;
    CameraData current;
    CameraData previous;
    QZV::EaseDelegate ease = QZV::Ease::InOut;
    float blendLeft = 0;
    float blendLength = 1;
    View view;
    engine::Vec2 swayPhase;
    engine::Vec3 sway;
    float shakeLeft = 0;
    engine::Vec3 shake;
};

}  // namespace Jetvane
