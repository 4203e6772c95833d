/*
 * Registers the fields of a component that holds only values, so that the engine knows them by
 * name.
 */
#include "games/playset/objects/SimplePropData.h"

namespace Playset {

void SimplePropData::Describe(engine::Type<SimplePropData>& type) {
    // The enum fields start at their zero values, INVALID for the wearable kind and the size and
    // NO_TWEEN for the tween, so a prop whose data sets none of them reads as unset rather than as
    // a real kind.
    type.Field("m_wearableType", &SimplePropData::m_wearableType)
        .Field("m_isClothing", &SimplePropData::m_isClothing)
        .Field("m_isEdible", &SimplePropData::m_isEdible)
        .Field("m_isHoldable", &SimplePropData::m_isHoldable)
        .Field("m_isMovable", &SimplePropData::m_isMovable)
        .Field("m_isTappable", &SimplePropData::m_isTappable)
        .Field("m_floats", &SimplePropData::m_floats)
        .Field("m_isBackground", &SimplePropData::m_isBackground)
        .Field("m_propName", &SimplePropData::m_propName)
        .Field("m_sfxID", &SimplePropData::m_sfxID)
        .Field("m_sfxPickupID", &SimplePropData::m_sfxPickupID)
        .Field("m_sfxLandID", &SimplePropData::m_sfxLandID)
        .Field("m_propSize", &SimplePropData::m_propSize)
        .Field("m_simpleTween", &SimplePropData::m_simpleTween)
        .Field("m_tapParticleID", &SimplePropData::m_tapParticleID);
}

}  // namespace Playset
