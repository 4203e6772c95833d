#pragma once

#include <vector>

#include "games/ride/tray/TrayController.h"
#include "platform/core/Event.h"
#include "platform/devices/ar/ArTracking.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace QBTrundleLine {

/// Tells whether an object has just been selected (true) or let go (false).
using EventBool = engine::Event<bool>;

/// Counts what a lifted object overlaps, and whether it stands over ground.
class PlaceableOverlap final : public engine::Component {
public:
    static void Describe(engine::Type<PlaceableOverlap>& type);

    bool allow = false;
    int numberOfColliders = 0;
    bool isGround = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpdate() override;
    void Count(engine::Collider& other, int change);
};

/// The root of an object that the player placed: it is lifted while edited, with its physics frozen, and rests
/// again where it is put down.
class PlaceableObjectController final : public engine::Component {
public:
    static void Describe(engine::Type<PlaceableObjectController>& type);

    void Select(float duration);
    void PlaceDown();
    void OnFinishedPlacingDown();
    void DisableColliders() { SetColliders(false); }
    void EnableColliders() { SetColliders(true); }
    void DisableTriggers() { SetTriggers(false); }
    void EnableTriggers() { SetTriggers(true); }
    void DisableGravity();
    void EnableGravity();

    float rotateImageScale = 1;
    bool isSelected = false;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Vec3 startingPos;
    engine::Ref<PlaceableOverlap> placeableOverlap;

private:
    void OnEnable() override;
    void SetColliders(bool on);
    void SetTriggers(bool on);
    engine::Routine DelayColliders();

    bool wasEnabled = false;
};

/// The keep and delete buttons of a selection.
class SelectionCanvasController final : public engine::Component {
public:
    static void Describe(engine::Type<SelectionCanvasController>& type);

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void DisablePlacement();
    void EnablePlacement();

    engine::Ref<engine::Button> submitButton, cancelButton;
};

/// Selects a placed object by a tap in edit mode, lets it be dragged and twisted, and keeps or deletes it.
class WorldSelectionController final : public engine::Component {
public:
    static void Describe(engine::Type<WorldSelectionController>& type);

    void SelectPlaceableObject(PlaceableObjectController& objectController, float duration);
    void KeepObject();
    void DeleteObject();

    bool isColliding = false;
    EventBool isSelected;
    engine::Ref<engine::SceneObject> rotateImage, disableImage;
    engine::Ref<SelectionCanvasController> selectionCanvas;
    float rotationSpeed = -1;
    engine::LayerMask layerMaskToIgnore;
    engine::Ref<PlaceableObjectController> currentlySelected;
    engine::Vec3 currentMousePos;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void UpdateMarkers();
    void SelectByTap();
    void Release();
    engine::Routine AddEditComponents(engine::Ref<PlaceableObjectController> selected);
    engine::Routine DelayedCurrentlySelectedReset();

    bool wasEnabled = false;
};

/// Puts a held tray item into the world where the crosshair meets the ground.
class PlaceableObjectManager final : public engine::Component {
public:
    static void Describe(engine::Type<PlaceableObjectManager>& type);

    void TrayHasPlacedItem(TrayItem& trayItem);

    engine::Ref<engine::SceneObject> objectToPlace;
    engine::Pose placementPose;  ///< Where the next object goes, and which way it faces.
    bool placementPoseIsValid = false;
    engine::Ref<TrayController> trayController;
    engine::Ref<WorldSelectionController> worldSelectionController;

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Routine SelectNewPlacedObject(engine::Ref<PlaceableObjectController> placed);

    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
