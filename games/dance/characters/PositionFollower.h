#pragma once

#include "platform/scene/Component.h"

namespace Tressol::Nivra::Characters {

/// Keeps its object at the target's world position, on the chosen axes.
class PositionFollower final : public engine::Component {
public:
    static void Describe(engine::Type<PositionFollower>& type);

    engine::Ref<engine::Transform> target;
    bool followX = true;
    bool followY = true;
    bool followZ = true;

private:
    void OnUpdate() override;
};

}  // namespace Tressol::Nivra::Characters
