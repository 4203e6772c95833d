#pragma once

#include "platform/scene/Component.h"

namespace Kz9Tower {

/// Floats `radius` units from where it was placed towards the main camera, and faces the camera, so that a flat
/// picture over a model is never hidden in it. Moving the object moves the anchor with it.
class FrontPlane final : public engine::Component {
public:
    static void Describe(engine::Type<FrontPlane>& type);

    float radius = 1;
    engine::Vec3 up = engine::Vec3::Up;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Vec3 offset;  ///< From the anchor, as last placed.
    engine::Vec3 center;  ///< The anchor.
};

}  // namespace Kz9Tower
