#pragma once

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// Turns its object at a steady rate.
class RotationControl final : public engine::Component {
public:
    static void Describe(engine::Type<RotationControl>& type);

    bool rotationActive = true;
    engine::Vec3 degreesPerSecond;
    bool isLocal = true;

private:
    void OnUpdate() override;
};

}  // namespace com::lantermoss::kestroar
