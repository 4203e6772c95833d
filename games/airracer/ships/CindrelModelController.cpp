/*
 * Builds the look and the stats of the first ship from a wing number and an engine number. A table
 * maps each pair to the parts to show; SetConfig() hides all parts, then shows those of the
 * matching row, and SetSkin() paints the body and whatever is shown. Configuration therefore comes
 * before skin, and stripping hidden parts comes after both. Two small components do the delayed
 * stripping and add engine effects.
 */
#include "games/airracer/ships/CindrelModelController.h"

#include <fmt/format.h>

#include <array>

#include "container/Debug.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/ships/Skins.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

using Model = CindrelModelController;
using Part = Ref<SceneObject> Model::*;

// `parts` holds pointers to members of the controller, so one constant table serves every model.
// Entries that a row leaves out are null.
struct Combination {
    int wing, engine;
    std::array<Part, 3> parts;
    ShipStat stat;
};

// One row for each pair of wing 0 to 2 and engine 0 to 2. Stats belong to the pair and are not
// sums of its parts; raising kLastPart calls for new rows.
constexpr Combination kCombinations[] = {
    {0, 0, {&Model::cindrelWings, &Model::cindrelEngine}, {2, 1, 1}},
    {0, 1, {&Model::cindrelWings, &Model::cindrelEngine, &Model::blueEngine}, {2, 2, 2}},
    {0, 2, {&Model::blackWings}, {1, 3, 2}},
    {1, 0, {&Model::redWings, &Model::redEngine}, {3, 1, 1}},
    {1, 1, {&Model::redWings, &Model::blueEngine}, {3, 2, 2}},
    {1, 2, {&Model::redWings, &Model::blackEngine}, {2, 3, 2}},
    {2, 0, {&Model::greenWings, &Model::greenEngine}, {3, 1, 2}},
    {2, 1, {&Model::greenWings, &Model::blueEngine}, {3, 2, 3}},
    {2, 2, {&Model::greenWings, &Model::blackEngine}, {2, 3, 3}},
};

// In seconds. Stripping goes by what is hidden at that moment, so the configuration has to be set
// before it runs out.
constexpr float kRemovalDelay = 0.2f;

}  // namespace

void CindrelModelController::Describe(engine::Type<CindrelModelController>& type) {
    type.RunOrder(-1)
        .Field("blackEngine", &CindrelModelController::blackEngine)
        .Field("cindrelBody", &CindrelModelController::cindrelBody)
        .Field("greenEngine", &CindrelModelController::greenEngine)
        .Field("cindrelEngine", &CindrelModelController::cindrelEngine)
        .Field("greenWings", &CindrelModelController::greenWings)
        .Field("cindrelWings", &CindrelModelController::cindrelWings)
        .Field("redWings", &CindrelModelController::redWings)
        .Field("redEngine", &CindrelModelController::redEngine)
        .Field("blueEngine", &CindrelModelController::blueEngine)
        .Field("blackWings", &CindrelModelController::blackWings)
        .Method("SetSkin", &CindrelModelController::SetSkin)
        .Method("TurnOffAll", &CindrelModelController::TurnOffAll)
        .Method("RemoveUnneededParts", &CindrelModelController::RemoveUnneededParts);
}

// The skin comes second because SetSkin() passes over hidden parts; the other way round, newly
// shown parts would miss it.
void CindrelModelController::OnStart() {
    SetConfig(Progress().wing, Progress().engine);
    SetSkin(Progress().skinNum);
}

// Wing 1 with engine 2 shows redWings and blackEngine and returns {2, 3, 2}, which shipStat() then
// repeats. An unknown pair resets the stats to zero.
ShipStat CindrelModelController::SetConfig(int wing, int engine) {
    TurnOffAll();
    for (const Combination& combination : kCombinations) {
        if (combination.wing != wing || combination.engine != engine) continue;
        for (const Part part : combination.parts) {
            // Skips the null entries of rows with fewer than three parts.
            if (part) (this->*part)->SetActive(true);
        }
        return stat = combination.stat;
    }
    Debug::LogError(fmt::format("The combination of wing {} and engine {}does not exist!", wing, engine));
    return stat = {};
}

// Call it again after SetConfig(), since a part that was hidden during the last call still wears
// its earlier materials.
void CindrelModelController::SetSkin(int skinColor) {
    cindrelBody->RequireComponent<CindrelPartSkinController>().SetSkin(skinColor);
    for (const Ref<SceneObject>& part : Parts()) {
        if (part && part->activeSelf()) part->RequireComponent<CindrelPartSkinController>().SetSkin(skinColor);
    }
}

void CindrelModelController::TurnOffAll() {
    for (const Ref<SceneObject>& part : Parts()) {
        if (part) part->SetActive(false);
    }
}

// Goes by the direct children, not by Parts(), so any hidden child is destroyed, listed or not.
// SetConfig() cannot bring such a part back.
void CindrelModelController::RemoveUnneededParts() {
    for (const Ref<Transform>& child : transform().Children()) {
        if (!child->object().IsActive()) Destroy(child->object());
    }
}

// Leaves out the body, which is why TurnOffAll() keeps it visible. A new part must be added here,
// or it would stay shown when the configuration changes.
std::vector<Ref<SceneObject>> CindrelModelController::Parts() const {
    return {cindrelEngine, cindrelWings, redWings,   redEngine, greenWings,
            greenEngine,   blackEngine,  blackWings, blueEngine};
}

void RemoveUnneededParts::Describe(engine::Type<RemoveUnneededParts>& type) {
    type.Field("cindrelModelController", &RemoveUnneededParts::cindrelModelController);
}

Routine RemoveUnneededParts::RemoveSoon() {
    co_await Seconds(kRemovalDelay);
    if (cindrelModelController) cindrelModelController->RemoveUnneededParts();
}

void EnginePlaceholder::Describe(engine::Type<EnginePlaceholder>& type) {
    type.Field("enginePrefab", &EnginePlaceholder::enginePrefab);
}

// Adds the effect only if the parent is itself switched on at this moment. The placeholder needs a
// parent and a prefab.
void EnginePlaceholder::OnStart() {
    if (object().parent()->activeSelf()) Clone(*enginePrefab, transform());
}

}  // namespace TQVarlowRacer
