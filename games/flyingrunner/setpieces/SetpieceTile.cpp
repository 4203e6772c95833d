/*
 * Names the kinds of set piece and lets a tile start its boss when the flyer enters.
 */
#include "games/flyingrunner/setpieces/SetpieceTile.h"

#include "games/flyingrunner/bosses/BossVarrow.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

std::string_view NameOf(SETPIECE_TYPE type) {
    // The type's value is the index, so the names must stand in the order of the enum.
    constexpr std::string_view kNames[] = {"LEVEL_START", "LEVEL_END", "MORVO_POWERUP", "VARROW", "SKITTERBIT"};
    // A value past the list gives an empty name, and so does a negative one, which the cast makes
    // huge.
    return std::size_t(type) < std::size(kNames) ? kNames[int(type)] : "";
}

void SetpieceTile::Describe(Type<SetpieceTile>& type) {
    type.Field("type", &SetpieceTile::type).Field("pointOfInterest", &SetpieceTile::pointOfInterest);
}

void VarrowTile::Describe(Type<VarrowTile>& type) { type.Base<SetpieceTile>().Field("varrow", &VarrowTile::varrow); }

void VarrowTile::OnPlayerEnter(Player&) { varrow->StartSequence(); }

}  // namespace Jetvane
