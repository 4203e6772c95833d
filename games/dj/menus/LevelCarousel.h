#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/motion/PopAnimation.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Dj {

/// The picture of a level in the carousel.
class SelectableImageComponents final : public engine::Component {
public:
    static void Describe(engine::Type<SelectableImageComponents>& type);

    engine::Ref<engine::Image> m_image;
};

/// A level's picture with its stars, its name, its lock and its new badge.
class LevelImage final : public engine::Component {
public:
    static void Describe(engine::Type<LevelImage>& type);

    void Setup(const LevelData& level, const LevelProgression& progression);
    bool IsLocked() const { return locked; }
    const LevelData& Level() const { return level; }

    engine::Ref<engine::SceneObject> m_star1, m_star2, m_star3, m_levelLocked, m_levelNew;
    engine::Ref<engine::Text> m_text;

private:
    LevelData level;
    bool locked = true;
};

/// Grows the centred picture and shrinks one that leaves the centre, each along its curve.
using SelectableImageAnimation = Quillstep::PopAnimation;

/// Starts the chosen level in the story mode, straight into the game.
class LevelImageHandler final : public engine::Component {
public:
    static void Describe(engine::Type<LevelImageHandler>& type);

    void SetupImageObject(engine::SceneObject& picture, const LevelData& level, const LevelProgression& progression);
    void Select(engine::SceneObject& picture);
    void Highlight(int index, engine::SceneObject& picture);
    void Unhighlight(int index, engine::SceneObject& picture);

    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_clickSFX, m_highlightSFX;
    std::string m_gameScene;
};

/// The story levels side by side; a drag or a tap beside the centre moves to the next picture, a quick tap on the
/// centred one starts it.
class ImageSelectionUI final : public engine::Component {
public:
    static constexpr float SPACE_BETWEEN_IMAGES = 0;
    static constexpr float SWIPE_DISTANCE_FRACTION = 0.2f;
    static constexpr float SNAP_DISTANCE = 5;
    static constexpr float TRANSITION_LERP_SPEED = 20;
    static constexpr float DRAG_THRESHOLD = 10;

    static void Describe(engine::Type<ImageSelectionUI>& type);

    void CycleIP(bool right);
    int ImageIndex() const { return m_imageIndex; }
    bool IsTransitioning() const { return m_isTransitioning; }

    engine::Ref<StoryProgression> m_levelProgression;
    engine::Ref<LevelImageHandler> m_imageSetup;
    engine::Ref<engine::SceneObject> m_imageObjectPrefab;  ///< Inactive: a picture with its components.
    engine::Ref<engine::Button> m_centerButton;
    float m_maxTouchTime = 0.5f;
    float m_maxSwipeDistForTouch = 1;
    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_swipeSFX;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ReadInput();
    void Began(engine::Vec2 point);
    void Moved(engine::Vec2 point);
    void Ended(engine::Vec2 point);
    void MoveStrip(float deltaSeconds);
    std::optional<engine::Vec2> CentreLocal(engine::Vec2 screen) const;
    bool TouchingCenterImage(engine::Vec2 local) const;
    engine::Vec2 StripPosition() const;
    void SetStripX(float x);
    void Animate(int index, bool pop);

    std::vector<engine::Ref<engine::SceneObject>> m_imageObjects;
    float m_seperationDistance = 0;
    float m_centerImageWidth = 0;
    float m_touchStartTime = 0;
    engine::Vec2 m_touchStartPosition, m_transitionStartPosition;
    bool m_receivingTouchInput = false, m_touchingCenterImage = false, m_dragging = false;
    int m_imageIndex = 0;
    bool m_isTransitioning = false;
};

}  // namespace Dj
