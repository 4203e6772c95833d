#pragma once

#include <optional>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Transform;
}

namespace Playset {

class FerritObject;

/// Moves a transform to one of its positions, drawn from a shuffle bag. It may keep its own object pinned in the draw
/// order, re-sorted at each new place.
class RandomizePositionFerritEvent final : public engine::Component {
public:
    static void Describe(engine::Type<RandomizePositionFerritEvent>& type);

    /// Does nothing without positions.
    void Invoke(engine::Transform& position);

    std::vector<engine::Vec3> positions;  ///< World space.
    bool m_randomizeOnStart = false;
    bool m_removeFromRenderSpriteAfterPositionChange = false;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine PinAfterAFrame();

    engine::Ref<FerritObject> m_storedFerritObj;
    Quillstep::ShuffleBag<engine::Vec3> positionBag;
};

}  // namespace Playset
