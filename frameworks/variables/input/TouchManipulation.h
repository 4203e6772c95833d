#pragma once

#include "frameworks/variables/input/FingerGestures.h"
#include "frameworks/variables/values/Types.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Rect.h"
#include "platform/input/Touch.h"

namespace engine {
class Camera;
}

namespace Variables {

/// Lets the fingers handle the sticker that a variable holds: one finger drags it from where it was touched, two pinch
/// it larger or smaller, and a drag let go in the drop zone destroys it and empties the variable. It never lets a
/// sticker be pulled down into the decoration tray. Each new pinch starts from the sticker's scale at that moment.
///
/// The selfie copy (`dropsOnDeleteButton`) works after the frame's updates. It also twists, hides the trays while a
/// drag is under way, shows the delete button as the drop zone (grown by `m_deleteButtonPadding`), draws the sticker
/// selected last above all others, and stops the sticker tutorial when a drag ends elsewhere. The match-3 copy pinches
/// only and destroys a sticker let go near the edge of the screen (outside a margin of `m_screenDestroyZonePercentage`
/// of its width, and `m_destroyZoneBottomMultiplier` times that at the bottom).
class TouchManipulationController final : public engine::Component {
public:
    static void Describe(engine::Type<TouchManipulationController>& type);

    /// The sorting order that the sticker selected last took; newly placed objects of the selfie app take it too.
    static int& stickersMoved();
    /// Set while a face is dragged inside a scene character: two fingers then count for nothing.
    static bool& MovingFaceInCharacter();

    /// At or below the top edge of the decoration tray (the selfie copy), or inside the whole tray (the match-3 copy).
    bool CheckTouchingTray(engine::Vec3 touchPosition) const;

    bool dropsOnDeleteButton = false;  ///< The selfie copy's rules, above.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Manipulate();
    void OnSelectedObjectChanged();
    void TwoFingerStep(engine::SceneObject& sticker, const engine::Touch& first, const engine::Touch& second);
    void OneFingerStep(engine::SceneObject& sticker, const engine::Touch& touch);
    bool MayStartDragging(engine::SceneObject& sticker, const engine::Touch& touch, engine::Vec3 world) const;
    /// Whether a world point lies on the sticker's collider: its polygon, or the match-3 copy's box's bounds.
    bool Grabs(engine::SceneObject& sticker, engine::Vec3 world) const;
    void Follow(engine::SceneObject& sticker, engine::Vec3 world);
    void ReleaseStep(engine::SceneObject& sticker);
    bool IsDroppedToDelete(const engine::SceneObject& sticker) const;
    void Delete(engine::SceneObject& sticker);
    void StartDragging();
    void StopDragging();
    void DrawOnTop(engine::SceneObject& sticker);

    engine::Ref<GameObjectVariable> m_selectedStickerPrefabVariable;
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::SceneObject> m_decorationTray;
    engine::Vec3 m_scalarMin{0.25f, 0.25f, 0.25f};
    engine::Vec3 m_scalarMax{4, 4, 4};
    engine::Vec3 m_scaleAtTouchStart{1, 1, 1};
    engine::Quat m_rotationAtTouchStart;
    FingerGesture m_fingers;  ///< The distance and the line between the fingers when a pinch began.
    engine::Ref<engine::SceneObject> m_deleteButton;
    engine::Ref<engine::SceneObject> m_trayStickers;
    engine::Ref<engine::SceneObject> m_trayFeatures;
    engine::Ref<engine::SceneObject> m_trayPhrases;
    engine::Ref<engine::SceneObject> m_trayCharacters;
    float m_deleteButtonPadding = 100;  ///< In the delete button's own units, on every side.
    engine::Ref<engine::Camera> m_hudCamera;
    engine::Ref<engine::SceneObject> m_trayButtons;
    float m_screenDestroyZonePercentage = 0.05f;
    float m_destroyZoneBottomMultiplier = 5;
    /// A looping tutorial that shows how to drag; told to "StopPlayback" when a drag ends elsewhere than the drop zone.
    engine::Ref<engine::Component> m_stickerTutorial;

    bool m_dragging = false;
    std::vector<bool> m_traysEnabledOnDragStart;  ///< Of the four trays, in order, as a drag began.
    engine::Rect m_stickerDestroyRect;            ///< In the delete button's space, or the screen's pixels.
    engine::Vec3 m_oneFingerTouchOffset;   ///< Sticker less finger, in the world; zero until a drag's first frame.
    engine::Vec3 m_previousTouchPosition;  ///< Of the finger on the last one-finger frame, in pixels.
};

}  // namespace Variables
