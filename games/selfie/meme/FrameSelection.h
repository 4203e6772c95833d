#pragma once

#include <vector>

#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace Quillstep {
class GuidTable;
}

namespace Selfie {

/// One photo frame of a brand. One without a template is the choice of no frame.
class FrameInfo final : public engine::DataAsset {
public:
    static void Describe(engine::Type<FrameInfo>& type);

    engine::Ref<engine::Sprite> m_frameSprite;
    engine::Ref<engine::SceneObject> m_frameUIPrefab;
    float m_frameScaleRatio = 0.9f;
    float m_marginFromTop = 0.05f;
    engine::Ref<engine::SceneObject> m_goOverride;
};

/// The selfie mode's frames, side by side on a strip: a swipe outside the bottom panel moves to the next or the last
/// frame, round and round, and the chosen frame shows over the camera's picture.
class FrameSelectionUI final : public engine::Component {
public:
    static void Describe(engine::Type<FrameSelectionUI>& type);

    static constexpr float SPACE_BETWEEN_UI_IMAGES = 100;
    static constexpr float SNAP_DISTANCE = 5;
    static constexpr float TRANSITION_LERP_SPEED = 10;
    /// How far in front of the HUD camera a touch meets the world.
    static constexpr float HUD_PLANE_DISTANCE = 100;

    /// Builds the slots, with the last frame copied before the first and the first after the last. Only in the
    /// selfie mode.
    void loadFramesFromBundle(const std::vector<engine::Ref<FrameInfo>>& frames);
    void CycleIP(bool isRight);
    void SetFramePosition(float x);
    void ResetFrames();
    void SendFilterAnalytic();

    int index() const { return m_IPIndex; }
    const std::vector<engine::Ref<engine::SceneObject>>& slots() const { return m_frameGameObjects; }

    engine::Ref<engine::SceneObject> bottomPanel;
    engine::Ref<engine::SceneObject> m_hudFrameParent;
    /// The HUD camera, through which a touch that lands on a 2D collider is told from a swipe. May be absent: then
    /// only buttons, stickers and the bottom panel keep their touches.
    engine::Ref<engine::Camera> m_camera;
    float SWIPE_DISTANCE_FRACTION = 0.35f;
    engine::Ref<engine::AudioSource> m_audiosource;
    engine::Ref<engine::AudioClip> m_swipeclip;
    engine::Ref<BrandtoAnalyticKeyword> m_brandToAnalyticKeywoardScriptableObject;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ReadTouch();
    void Advance();
    bool OnSelector(engine::Vec2 screen) const;
    float FrameParentX() const;
    void SetShownWithChildren(const engine::Ref<engine::SceneObject>& slot, bool shown);

    float m_separationUIDistance = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_frameGameObjects;
    int m_IPIndex = 1;
    bool m_isTransitioning = false;
    float m_touchStartX = 0;
    float m_transitionStartX = 0;
    float m_centerImageWidth = 0;  ///< What the screen shows of the strip, in its units: a swipe needs a share of it.
    bool m_recievingTouchInput = false;
};

/// Hands the brand's frames, found by their identifiers, to the frame controllers, after the choice of no frame.
class SpawnFrames final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SpawnFrames>& type);

    engine::GraphValue<std::vector<std::string>> guids;
    engine::GraphValue<engine::Ref<Quillstep::GuidTable>> guidTable;
    engine::GraphValue<engine::Ref<FrameSelectionUI>> frameSelectionControllerSelfie;
    engine::GraphValue<engine::Ref<FrameSelectionUI>> frameSelectionControllerDecoration;

private:
    void OnExecute() override;
};

}  // namespace Selfie
