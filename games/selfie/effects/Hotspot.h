#pragma once

#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace Selfie {

/// A place in a picture that holds one decoration: a decoration put there takes the hotspot's layer and place,
/// and replaces the one held before.
class Hotspot final : public engine::Component {
public:
    static void Describe(engine::Type<Hotspot>& type);

    /// Takes the decoration whose own variables lie on `target` or above it; does nothing without them.
    void InsertIntoHotspot(engine::SceneObject& target);

    Variables::GameStateField m_currentHotspotState;
    Variables::GameStateReference m_emptyHotspotState;
    Variables::GameStateReference m_occupiedHotspotState;
    Variables::GameStateField m_currentDecorationState;  ///< The decoration's own copy is set.
    Variables::GameStateReference m_decorationInSlotState;
    engine::Ref<engine::Transform> m_decorationParent;
    Variables::GameObjectField m_target;  ///< The decoration held.
};

}  // namespace Selfie
