#pragma once

#include "platform/scene/Component.h"

namespace engine {

class Rigidbody;

/// Pushes the body on its object with the same force at every fixed step, while it is enabled.
///
///     balloon->AddComponent<ConstantForce>([](auto& c) { c.force = {0, 2, 0}; });
class ConstantForce final : public Component {
public:
    static void Describe(Type<ConstantForce>& type);

    Vec3 force;  ///< In the world's axes.

private:
    void OnFixedUpdate() override;
};

}  // namespace engine
