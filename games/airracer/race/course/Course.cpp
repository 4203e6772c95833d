/*
 * Settles what a course looks like and how many pick-ups it offers. SetEnvironment turns a request
 * into one index, which selects both the scenery and its sky, so the two lists must run in
 * parallel. Separately, ThinOut waits and then cuts each kind of pick-up down to its own limit.
 */
#include "games/airracer/race/course/Course.h"

#include "games/airracer/shell/Utils.h"
#include "platform/core/Random.h"
#include "platform/render/Environment.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr int kRandomEnvironments = 3;
constexpr float kThinningDelay = 4;

template <class Marker>
void KeepSome(int count) {
    std::vector<Ref<SceneObject>> pickUps;
    for (const Ref<Marker>& marker : FindComponents<Marker>()) pickUps.emplace_back(marker->object());
    Utils::KeepRandom(pickUps, count);
}

}  // namespace

void EnvironmentController::Describe(engine::Type<EnvironmentController>& type) {
    type.Field("useIndexNumberToDebug", &EnvironmentController::useIndexNumberToDebug)
        .Field("debugIndex", &EnvironmentController::debugIndex)
        .Field("environments", &EnvironmentController::environments)
        .Field("skyboxMaterials", &EnvironmentController::skyboxMaterials)
        .Method("SetEnvironment", &EnvironmentController::SetEnvironment);
}

void EnvironmentController::SetEnvironment(int index) {
    // The upper bound is exclusive, so this draws 0, 1 or 2; a later scenery has to be asked for
    // by its index.
    if (index == kAnyEnvironment) index = Random::Range(0, kRandomEnvironments);
    // Coming after the draw, the debug index overrides a random choice as well as an explicit one.
    if (useIndexNumberToDebug) index = debugIndex;
    // A bad index throws here, before any scenery is destroyed.
    const Ref<SceneObject> kept = environments.at(index);
    activeEnvironmentIndex = index;
    for (const Ref<SceneObject>& environment : environments) {
        environment->SetActive(environment == kept);
        if (environment != kept) Destroy(environment);
    }
    Environment::Current().skybox = skyboxMaterials.at(index);
}

void LimitPowerups::Describe(engine::Type<LimitPowerups>& type) {
    type.Field("boostMax", &LimitPowerups::boostMax).Field("shieldMax", &LimitPowerups::shieldMax);
}

Routine LimitPowerups::ThinOut() {
    co_await Seconds(kThinningDelay);
    // Pick-ups that appear after the wait are not counted.
    KeepSome<SpeedBoostController>(boostMax);
    KeepSome<ShieldPickupController>(shieldMax);
}

}  // namespace TQVarlowRacer
