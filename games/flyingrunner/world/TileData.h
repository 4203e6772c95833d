#pragma once

#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Jetvane {

/// Marks a stretch of track. It begins at its object's origin.
class TileData final : public engine::Component {
public:
    static void Describe(engine::Type<TileData>& type) {
        type.Field("length", &TileData::length).Field("id", &TileData::id).Field("safeToFill", &TileData::safeToFill);
    }

    float length = 0;
    std::string id;           ///< One of `TILES`.
    bool safeToFill = false;  ///< It may be given coins or an energy pickup.
};

}  // namespace Jetvane
