#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Camera.h"

namespace com::lantermoss::kestroar {

class TargetRangeControl;

/// Puts the range in the room: on a floor that AR has found and the child has tapped, or, without AR, where the scene
/// has it, seen through the gyroscope.
class RangePlacement {
public:
    explicit RangePlacement(TargetRangeControl& control) : control(control) {}

    void Start();
    void Update();
    void Confirm();
    void Reject();
    /// With AR, ends the round and looks for a floor again. Without, makes the present direction straight ahead.
    void Redo();
    /// Dissolves the scenery in.
    void Dissolve();

    /// Placed, and accepted.
    bool IsSettled() const { return isPlaced && !isShowingConfirm; }
    engine::Camera& camera() const { return *activeCamera; }

private:
    engine::Routine CheckARState();
    void Initialize();
    void UseCamera(engine::Ref<engine::Camera> chosen);
    void LoopScanIfNeeded();
    void SeekFloor();
    void ProjectGrid(engine::Vec3 floorPoint);
    void FollowGyroscope();
    void PlaceRange();
    void SetUpScenery();
    void SetUpSpots(bool isPark, bool isStraight);
    void ShowPlaceConfirm();
    void HidePlaceConfirm();
    void Unplace();

    TargetRangeControl& control;
    engine::Ref<engine::Camera> activeCamera;
    std::optional<engine::Quat> baseGyro;
    bool isARChecked = false, isUsingAR = false, isInitialized = false;
    bool isProjected = false, isPlaced = false, isShowingConfirm = false;
    bool playedVoGrid = false;
};

}  // namespace com::lantermoss::kestroar
