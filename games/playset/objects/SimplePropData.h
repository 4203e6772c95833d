#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Playset {

enum class PropSize { INVALID = 0, SMALL = 1, MEDIUM = 2, LARGE = 3 };
enum class WearablePropEnum { INVALID = 0, HOLDABLE = 1, HAT = 2, FACE = 3 };
enum class SimpleTweenSelection {
    NO_TWEEN = 0,
    PUNCH_SCALE_TWEEN = 1,
    ROTATE_TWEEN = 2,
    PUNCH_POSITION_TWEEN = 3,
    BOUNCE_TWEEN = 4
};

/// What a prop is: its name, size and wearable kind, and whether it can be eaten, held, floats or belongs to the
/// background. Containers filter by it, the oven's recipes and the fillables match its name.
class SimplePropData final : public engine::Component {
public:
    static void Describe(engine::Type<SimplePropData>& type);

    WearablePropEnum m_wearableType = WearablePropEnum::INVALID;
    bool m_isClothing = false;
    bool m_isEdible = false;
    bool m_isHoldable = false;
    bool m_isMovable = false;   ///< Kept for the scene data; nothing reads it.
    bool m_isTappable = false;  ///< Kept for the scene data; nothing reads it.
    bool m_floats = false;      ///< Never comes to stand on an area.
    bool m_isBackground = false;
    std::string m_propName;
    std::string m_sfxID, m_sfxPickupID, m_sfxLandID;  ///< Kept for the scene data; nothing reads them.
    PropSize m_propSize = PropSize::INVALID;
    /// A tap tween's selection, kept for the scene data; the tap tween has its own.
    SimpleTweenSelection m_simpleTween = SimpleTweenSelection::NO_TWEEN;
    std::string m_tapParticleID;
};

}  // namespace Playset
