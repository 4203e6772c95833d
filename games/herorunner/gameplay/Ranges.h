#pragma once

#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

/// A span of floats: of world z around the camera, or of a level's progress.
struct MinMax {
    static void Describe(engine::Type<MinMax>& type);

    bool Contains(float value) const { return value >= min && value <= max; }

    float min = 0;
    float max = 0;
};

/// A room placed once the level's progress reaches `min`.
struct ForcedRoom {
    static void Describe(engine::Type<ForcedRoom>& type);

    float min = 0;
    float max = 0;
    engine::Ref<engine::SceneObject> room;  ///< A room template.
};

/// A random index below `count`, drawn again up to `tries` times while it equals `avoid`.
int GetRandomIndexWithoutRepeat(int count, int avoid, int tries);

}  // namespace Kestro
