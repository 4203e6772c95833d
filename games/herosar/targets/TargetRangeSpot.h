#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// A place where a target pops up or hangs.
class TargetRangeSpot final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeSpot>& type);

    void SetRandomZRot();
    void FlipZRot() { SetTilt(-transform().localEulerAngles().z); }
    bool GetIsBlocked() const { return isBlocked; }
    /// Keeps new targets away for that many seconds. It does not extend a block.
    void SetBlocked(float time);
    void SetBlockedInFront(float time);

    engine::Ref<engine::Transform> hidePosition;  ///< Where a pop-up target comes from and returns to.
    float zVariance = 0;                          ///< Degrees of random tilt to either side.
    bool maxVarianceOnly = false;
    bool allowSwingToOtherSide = false;
    bool isTiltedLeft = false;  ///< Targets here show their flipped look.
    std::vector<engine::Ref<TargetRangeSpot>> spotsInFront;

private:
    void OnStart() override { starterZ = transform().localEulerAngles().z; }

    void SetTilt(float z) { transform().SetLocalEulerAngles(transform().localEulerAngles().WithZ(z)); }

    float starterZ = 0;
    bool isBlocked = false;
};

}  // namespace com::lantermoss::kestroar
