#pragma once

#include <optional>

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

namespace engine {

/// Gives fields of a component, or of an object's transform, other values while the screen stands upright (taller than
/// wide), and gives them back as it turns sideways. A view whose code places its camera every frame, from offsets that
/// its scene sets, can so look another way upright: the scene swaps the offsets, and the code goes on placing the
/// camera from them.
///
///     {"type": "UprightFields", "target": "Rig:Orchard.FollowCamera", "values": {"offset": [0, 9, -4]}}
///
/// The values are written as a scene writes them, and only as the screen turns. A name that the target does not
/// describe is logged and left out.
class UprightFields final : public Component {
public:
    static void Describe(Type<UprightFields>& type);

    Ref<Object> target;  ///< A component or a transform. May be absent: nothing changes.
    Json values;         ///< An object: each field's value upright, by the field's name.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    std::optional<Json> sideways;  ///< The target's own values of those fields, kept while the screen stands upright.
};

}  // namespace engine
