#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Keeps its object at a weighted blend of other objects' positions and rotations, as if it were their child. It acts
/// after every other late update. Sources that are gone are passed over; with no weight at all, nothing moves.
///
///     pointer->sources = {{first, 1 - glide}, {second, glide}};
class ParentConstraint final : public Component {
public:
    struct Source {
        static void Describe(Type<Source>& type);

        Ref<Transform> transform;
        float weight = 1;
        Vec3 offset;  ///< Along the source's axes, in world units.
    };

    static void Describe(Type<ParentConstraint>& type);

    std::vector<Source> sources;
    bool followsRotation = true;

private:
    void OnLateUpdate() override;
};

}  // namespace engine
