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
/// With `slimmerThan` set, only an upright screen whose width over height is below it, as a phone's, takes the values:
/// a tablet held upright keeps the scene's own, as a sideways screen does.
/// The values are written as a scene writes them, and only as the screen changes shape. A name that the target does
/// not describe is logged and left out.
class UprightFields final : public Component {
public:
    static void Describe(Type<UprightFields>& type);

    Ref<Object> target;     ///< A component or a transform. May be absent: nothing changes.
    Json values;            ///< An object: each field's value upright, by the field's name.
    float slimmerThan = 0;  ///< Width over height; 0 gives the values to every upright screen.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    bool Takes() const;

    std::optional<Json> sideways;  ///< The target's own values of those fields, kept while the screen has a shape that
                                   ///< takes the values.
};

}  // namespace engine
