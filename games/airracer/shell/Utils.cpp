/*
 * Gives the game short names for shared helpers, and thins a set of scene objects to a random few.
 */
#include "games/airracer/shell/Utils.h"

#include <cmath>

#include "frameworks/common/StudioUtils.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/devices/Handset.h"

namespace TQVarlowRacer {

using namespace engine;

void Utils::KeepRandom(const std::vector<Ref<SceneObject>>& objects, int count) {
    // The draw is complete before anything is destroyed. It may yield fewer than `count`, and then
    // more objects go.
    const std::vector<Ref<SceneObject>> kept = GetRandomArray(objects, count);
    for (const Ref<SceneObject>& object : objects) {
        // Compares references, not contents, so two lookalike objects are judged apart.
        const bool isKept = std::ranges::find(kept, object) != kept.end();
        object->SetActive(isKept);
        if (!isKept) Destroy(object);
    }
}

std::string Utils::ConvertTimeToString(float time) { return Common::RaceTimeText(time); }

bool Utils::IsKindle() { return Common::IsKindle(); }

std::vector<Ref<Transform>> ExtensionMethods::FindChildren(Transform& top, std::string_view name) {
    return Common::FindChildren(top, name);
}

}  // namespace TQVarlowRacer
