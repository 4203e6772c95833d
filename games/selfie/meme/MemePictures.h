#pragma once

#include <vector>

#include "frameworks/variables/input/FingerGestures.h"
#include "games/selfie/meme/MemeOptions.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class PointerEvent;
}  // namespace engine

namespace Selfie {

class FaceSpot;

/// What the face spots and the background follow, apart from their components.
namespace MemeRules {
/// The face photo shown after a tap: each saved photo in turn, newest first, then the placeholder (-1).
int NextFacePhoto(int index, int photoCount);
/// The scale that makes a picture fill a rectangle of the other proportions.
float FillScale(engine::Vec2 picture, engine::Vec2 rectangle);
/// A dragged photo's offset from its first place, cut to `limit` in length, direction kept.
engine::Vec2 LimitedOffset(engine::Vec2 offset, float limit);
/// A background's position within its limits either way.
engine::Vec2 ClampedToLimits(engine::Vec2 position, engine::Vec2 limits);
}  // namespace MemeRules

/// A meme picture with its face spots. Two fingers on the screen scale and turn the selected spot's photo.
class MemeScene final : public engine::Component, public ISceneBackground {
public:
    static void Describe(engine::Type<MemeScene>& type);

    void EnableExtraneousObjects(bool isActive) override;
    void TriggerVFXAndAssignReference() override;
    void ForceStopAllVFX() override;

    const std::vector<engine::Ref<FaceSpot>>& FaceSpots() const { return m_faceSpots; }
    float idleTimeout() const { return m_idleTimeout; }
    engine::Ref<FaceSpot> SelectedFace() const { return m_selectedFaceSpot; }
    /// Remembers the photo's scale and turn as the gesture's start.
    void SetSelectedFace(engine::Ref<FaceSpot> spot);

    /// True while two fingers act on the selected face; lasts from picture to picture, for the launch.
    static bool ScaleGestureInProgress();
    static void SetScaleGestureInProgress(bool inProgress);

    std::vector<engine::Ref<engine::SceneObject>> m_objsToHideOnSelectScreen;
    std::vector<engine::Ref<FaceSpot>> m_faceSpots;
    float m_idleTimeout = 15;
    engine::Vec3 m_scalarMin{0.25f, 0.25f, 0.25f};
    engine::Vec3 m_scalarMax{4, 4, 4};

private:
    void OnUpdate() override;
    void Gesture(engine::Transform& target, engine::Vec2 first, engine::Vec2 second);

    engine::Ref<FaceSpot> m_selectedFaceSpot;
    engine::Vec3 m_scaleAtTouchStart{1, 1, 1};
    engine::Quat m_rotationAtTouchStart;
    Variables::FingerGesture m_fingers;
};

/// A spot of a meme picture where the child's saved face photos show: each tap shows the next, a drag moves it a
/// little, and an idle spot sparkles.
class FaceSpot final : public engine::Component {
public:
    static void Describe(engine::Type<FaceSpot>& type);

    void OnDrag(const engine::PointerEvent& event);
    void OnDragStart(const engine::PointerEvent& event);
    void CycleFaces(const engine::PointerEvent& event);
    void TryStopParticles();

    engine::Ref<MemeScene> memeSceneRef() const { return m_memeSceneRef; }
    /// Also starts the hint's sparkle, and its wait once that has been stopped.
    void SetMemeSceneRef(engine::Ref<MemeScene> scene);
    engine::Ref<engine::Image> DefaultFaceImage() const { return m_defaultFaceImage; }
    engine::Ref<engine::Image> PlayerFaceImage() const { return m_playerFaceImage; }
    int facePhotoIndex() const { return m_facePhotoIndex; }

    engine::Ref<engine::Image> m_defaultFaceImage;
    engine::Ref<engine::Image> m_playerFaceImage;
    float m_dragLimitRadius = 20;
    engine::Ref<engine::SceneObject> m_interactionZone;
    float m_interactionZonePad = 100;
    engine::Ref<engine::ParticleSystem> m_sparkleHintVFX;

private:
    void OnStart() override;
    void OnUpdate() override;
    void NoteActivity();
    void ShowPhoto(int index);
    engine::Vec2 FingerInRectangle(const engine::PointerEvent& event) const;

    engine::Ref<MemeScene> m_memeSceneRef;
    float m_lastActivityTime = 0;
    int m_facePhotoIndex = -1;
    engine::Vec3 m_dragStartPos, m_dragOriginalPos;
    float m_faceScale = 1;
    engine::Vec2 m_dragParentLocalStartPos;
    engine::Ref<engine::RectTransform> m_playerFaceParentRectTransform;
};

/// The scene mode's background picture, fitted to the canvas's height, which the child drags within limits.
class BackgroundScene final : public engine::Component, public ISceneBackground {
public:
    static void Describe(engine::Type<BackgroundScene>& type);

    void EnableExtraneousObjects(bool isActive) override;
    void TriggerVFXAndAssignReference() override {}
    void ForceStopAllVFX() override {}
    void OnDrag(const engine::PointerEvent& event);
    void OnDragStart(const engine::PointerEvent& event);

    float dragLimitX() const { return m_dragLimitX; }
    bool canDrag() const { return m_canDrag; }

    std::vector<engine::Ref<engine::SceneObject>> m_objsToHideOnSelectScreen;
    engine::Ref<engine::Image> m_background;
    float m_dragLimitX = 500;
    float m_dragLimitY = 100;

private:
    void OnCreate() override;
    void Fit();
    std::optional<engine::Vec2> PointerInRectangle(const engine::PointerEvent& event) const;

    engine::Vec2 m_startPos;
    engine::Vec3 m_dragStartPos, m_dragOriginalPos;
    engine::Vec2 m_pointerStart;
    bool m_canDrag = false;
    engine::Vec3 clampedPosition;
};

}  // namespace Selfie
