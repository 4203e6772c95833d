#pragma once

#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Variables {
class ChangeActiveCharacterPopup;
}

namespace Selfie {

/// Where a pop-up character's poses begin within its animation, and how long that animation is, in one unit.
class CharacterPopupDefaults final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterPopupDefaults>& type);

    /// The first pose that begins at `time` or later; the first pose when none does. 0 without poses.
    static float NextPoseTime(const std::vector<float>& poses, float time);

    const std::vector<float>& animationTimes() const { return m_animationTimes; }
    float totalTime() const { return m_totalTime; }

    std::vector<float> m_animationTimes{0, 10, 20};
    float m_totalTime = 30;
};

/// A finger on the pop-up character: a drag up or down grows or shrinks it about the finger and the screen's bottom
/// edge while it follows the finger sideways, and a tap jumps its animation to the next pose. The interface's areas
/// keep the touches that begin on them.
class MoveCharacterPopupOnDrag final : public engine::Component {
public:
    static void Describe(engine::Type<MoveCharacterPopupOnDrag>& type);

    /// The scale for a drag of `dragY` units from the start, within the bounds on all three axes.
    static engine::Vec3 ScaleFor(engine::Vec3 startScale, float dragY, float scalePercent, float minSize,
                                 float maxSize);

    static constexpr float HUD_PLANE_DISTANCE = 100;  ///< From the camera, where touches are read.

    float m_touchDuration = 0.5f;  ///< The longest tap, in seconds.
    engine::Ref<engine::Camera> m_camera;
    /// Interface areas that keep the touches that begin on them while they show, on a canvas of the camera's world or
    /// an overlay.
    std::vector<engine::Ref<engine::SceneObject>> m_hudObjects;
    float m_MaxSize = 1.8f;
    float m_MinSize = 0.2f;
    float m_scalePercent = 0.5f;  ///< Scale change per unit of vertical drag.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    bool IsOnPopup(engine::Vec3 point) const;
    bool IsOnInterface(engine::Vec3 point) const;
    /// A corner of an interface area on the plane where touches are read.
    engine::Vec3 OnTouchPlane(const engine::RectTransform& area, engine::Vec3 corner) const;
    void Hold(engine::Vec3 point);
    void Release();
    void JumpToNextPose();

    float m_touchTime = 0;
    engine::Vec3 m_touchPos;
    engine::Vec3 m_touchStartPos;
    engine::Vec3 m_startScale;
    bool m_recievingTouchInput = false;
    engine::Ref<Variables::ChangeActiveCharacterPopup> m_characterPopup;
    float m_screenYPos = 0;  ///< The world y of the screen's bottom edge.
};

}  // namespace Selfie
