#include "games/herorunner/gameplay/Ranges.h"

#include "platform/core/Random.h"

namespace Kestro {

void MinMax::Describe(engine::Type<MinMax>& type) { type.Field("min", &MinMax::min).Field("max", &MinMax::max); }

void ForcedRoom::Describe(engine::Type<ForcedRoom>& type) {
    type.Field("min", &ForcedRoom::min).Field("max", &ForcedRoom::max).Field("room", &ForcedRoom::room);
}

int GetRandomIndexWithoutRepeat(int count, int avoid, int tries) {
    int index = engine::Random::Range(0, count);
    for (int i = 0; i < tries && index == avoid && count > 1; ++i) index = engine::Random::Range(0, count);
    return index;
}

}  // namespace Kestro
