/*
 * Converts the particle settings' own types to and from JSON.
 */
#include "platform/particles/ParticleSettings.h"

namespace engine {

// Written as a pair even for one number: 3 becomes [3, 3].
FloatRange::operator Json() const { return Vec2{min, max}; }

void ReadPlain(FloatRange& range, const Json& json) {
    if (json.IsNumber()) {
        range = json.AsFloat();
        return;
    }
    Vec2 ends;
    ReadPlain(ends, json);
    range = {ends.x, ends.y};
}

void EmitterBurst::Describe(Type<EmitterBurst>& type) {
    type.Field("time", &EmitterBurst::time).Field("count", &EmitterBurst::count);
}

}  // namespace engine
