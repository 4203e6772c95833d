/*
 * Runs one game's register function on a fresh registry, so that no other game's classes can hide
 * a gap, and reports gaps as non-fatal failures, so that one run lists them all.
 */
#include "testing/rig/Registration.h"

namespace rig {

void ExpectRegistered(orvant::RegisterGame game, const char* gameName, std::span<const DescribedClass> described) {
    engine::TypeRegistry types;
    game(types);
    for (const DescribedClass& each : described) {
        if (!each.sceneCanName || types.Holds(each.type())) continue;
        ADD_FAILURE() << engine::ContentNameOf(each.id) << " (" << each.header << ") has a Describe, but " << gameName
                      << " does not register it: add it in " << each.registerFile;
    }
}

}  // namespace rig
