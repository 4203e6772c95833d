/*
 * Publishes a marker's fields to the engine by name and decides whether a marker takes part in a
 * given race. The boost pad adds its field on top of the base description, and the decision reads
 * the marker's mode and difficulty masks.
 */
#include "games/kart/world/markers/EditorStaticObject.h"

#include "platform/core/Type.h"

namespace Zipwick {
namespace {

constexpr int kFree = 0, kTime = 1, kCup = 2, kTutorial = 3;

}  // namespace

void EditorStaticObject::Describe(engine::Type<EditorStaticObject>& type) {
    type.Field("splinePos", &EditorStaticObject::splinePos)
        .Field("horizontal", &EditorStaticObject::horizontal)
        .Field("width", &EditorStaticObject::width)
        .Field("vertical", &EditorStaticObject::vertical)
        .Field("frontLength", &EditorStaticObject::frontLength)
        .Field("backLength", &EditorStaticObject::backLength)
        .Field("type", &EditorStaticObject::type)
        .Field("mode", &EditorStaticObject::mode)
        .Field("difficulty", &EditorStaticObject::difficulty);
}

void EditorBoostPad::Describe(engine::Type<EditorBoostPad>& type) {
    type.Base<EditorStaticObject>().Field("isTurboRing", &EditorBoostPad::isTurboRing);
}

bool EditorStaticObject::BelongsTo(int raceMode, int raceDifficulty) const {
    switch (raceMode) {
        case kFree:
        // The race's difficulty is a bit index: 2 tests 1 << 2 = 4, so a mask of 6 passes for 1
        // and 2 but not for 0.
        case kCup: return (mode & Normal) != 0 && (difficulty & (1 << raceDifficulty)) != 0;
        // A time trial ignores `raceDifficulty` and takes what exists on Hard.
        case kTime: return (mode & TimeTrial) != 0 && (difficulty & Hard) != 0;
        case kTutorial: return (mode & Tutorial) != 0;
        default: return false;
    }
}

}  // namespace Zipwick
