/*
 * Registers the bounds of both span types, and the forced room's template, with the engine's type
 * description under their member names.
 */
#include "games/herorunner/gameplay/Ranges.h"

namespace Kestro {

void MinMax::Describe(engine::Type<MinMax>& type) { type.Field("min", &MinMax::min).Field("max", &MinMax::max); }

void ForcedRoom::Describe(engine::Type<ForcedRoom>& type) {
    type.Field("min", &ForcedRoom::min).Field("max", &ForcedRoom::max).Field("room", &ForcedRoom::room);
}

}  // namespace Kestro
