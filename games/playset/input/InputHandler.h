#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "games/playset/input/FerritTouchData.h"
#include "games/playset/input/InputHandlerHelper.h"
#include "games/playset/objects/SceneService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace engine {
class Camera;
class Raycaster;
}  // namespace engine

namespace Playset {

/// Turns the fingers into actions on playset objects. A tap taps; holding or dragging picks a movable object up, which
/// then follows its finger; letting go drops it on what lies under it, or throws it. Dragging empty space pans the
/// camera, and carrying an object into a band along an edge of the screen scrolls it. Every finger has its own record,
/// and the interface in front of the playset blocks touches through the ray casters registered here.
class InputHandler final : public engine::Component, public SceneService<InputHandler> {
public:
    static void Describe(engine::Type<InputHandler>& type);

    engine::Ref<engine::Camera> Camera() const { return m_camera; }
    void SetCamera(engine::Ref<engine::Camera> camera);
    const InputHandlerHelper& HandlerHelper() const { return m_helper; }
    std::vector<engine::Ref<FerritObject>> GetAllSelectedObjects() const;
    bool IsObjectSelected(const FerritObject* object) const;
    void RegisterGraphicRaycaster(engine::Raycaster& raycaster);
    /// Hands a newly made object to the finger nearest to it.
    void SelectFerritObject(FerritObject* object);
    /// Lets go of everything that the fingers hold, without looking for receivers.
    void DropAllHeldObjects();
    /// The records of the fingers on the screen now.
    std::size_t TouchCount() const { return m_touches.size(); }
    /// What each finger holds or has taken, in the order of the records; absent for a finger that holds nothing.
    std::vector<engine::Ref<FerritObject>> HeldByEachTouch() const;

    bool DisablePanning = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    FerritTouchData* RecordOf(int fingerId);
    engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    void HandleTouchDown(FerritTouchData& record);
    bool HitsInterface(FerritTouchData& record);
    static void PlayTapParticle(engine::Vec2 at, std::string_view key);
    static void PlayTapParticle(engine::Vec2 at, const FerritObject& object);
    engine::Ref<FerritObject> FrontmostCandidate(engine::Vec2 world) const;
    void HandleFerritObjectSelection(FerritTouchData& record);
    void HandleFerritObjectLogic(engine::Vec2 point, FerritTouchData& record);
    engine::Vec2 FollowPoint(const FerritTouchData& record) const;
    void HandleTouchUp(FerritTouchData& record, bool lookForReceivers);
    /// Hands a held object back to physics with the finger's last movement, and lets it find its place.
    void ReleaseHeld(FerritObject& object, FerritTouchData& record, bool lookForReceivers);
    void CameraPan(const FerritTouchData& record);
    void HandleMultiObjectPanningData(FerritTouchData& record);
    void CameraPanWithSelection(engine::Vec2 screenPoint);
    engine::Vec3 ClampCameraInBounds(engine::Vec3 v) const;
    engine::Vec2 ClampSelectedWithinScreen(engine::Vec2 point, const FerritObject& object) const;
    void LeaveEdgeBands(FerritTouchData& record);

    InputHandlerHelper m_helper;
    float m_maxSelectionTime = 1.0f;       ///< Seconds a finger rests on a movable object before it is picked up.
    float m_mousePositionMaxDelta = 0.5f;  ///< World units a frame, on either axis, that count as dragging.
    float m_fingerSizeDragOffset = 0.2f;   ///< World units that a held object rides above the fingertip.
    engine::LayerMask m_ferritObjectLayerMask = engine::Layers::kAll;
    engine::Ref<engine::Camera> m_camera;
    std::vector<engine::Ref<engine::Transform>> m_cameraSpots;
    engine::Ref<engine::Transform> m_xBoundMax, m_xBoundMin, m_yBoundMax, m_yBoundMin;
    float m_panningSpeed = 0;  ///< World units a second.
    float m_edgePercentageX = 0, m_edgePercentageY = 0;
    float m_thrownItemVelocityScale = 10;
    float m_thrownItemVelocityMax = 10;
    float m_velocityAtWhichCharacterIsSuprised = 5;
    std::vector<engine::Ref<engine::Raycaster>> m_graphicRaycasters;
    engine::Ref<engine::Transform> m_cameraTransform;

    /// Owned here; a held object's `SelectedFinger` borrows one, so they never move.
    std::vector<std::unique_ptr<FerritTouchData>> m_touches;
    std::vector<FerritTouchData*> TouchesInEdge;  ///< Holding in an edge band, in the order they entered.
    std::vector<engine::Ref<FerritObject>> m_selectedFerritObjects;
};

/// Lets the interface on its object block touches to the playset.
class RegisterGraphicRaycaster final : public engine::Component {
public:
    static void Describe(engine::Type<RegisterGraphicRaycaster>& type);

private:
    void OnStart() override;
};

}  // namespace Playset
