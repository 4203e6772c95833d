/*
 * Polls the level's goals every frame and reports each success as an event. ObjectiveSystem clones
 * a template from a data object, hands the data to the clone's Objective and subscribes to it.
 * From then on Objective::OnUpdate asks the concrete kind's CanComplete, and a success travels
 * through Completed to the system, which passes it on as ObjectiveCompleted. The concrete kinds
 * mostly keep no state of their own: they compare counters of the hero, the level or the managers
 * with the level's totals or the data's settings.
 */
#include "games/herorunner/gameplay/Objectives.h"

#include "container/Debug.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace Kestro {
namespace {

// Absent without a level manager, so a condition that tests Hero() first may then use
// LevelManager::Instance().
engine::Ref<Player::Kestro> Hero() { return LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr; }

/// The engine's text of an asset: its name and its kind.
std::string TextOf(const engine::Ref<ObjectiveData>& data) {
    // Complete can be called before Initialize has given the data, and its log line still needs a
    // text.
    if (!data) return "null";
    const engine::TypeInfo* kind = data->typeInfo();
    return data->name() + " (" + (kind ? std::string(kind->name()) : std::string("ObjectiveData")) + ")";
}

}  // namespace

void CanistersObjectiveData::Describe(engine::Type<CanistersObjectiveData>& type) { type.Base<ObjectiveData>(); }

void CoinsObjectiveData::Describe(engine::Type<CoinsObjectiveData>& type) {
    type.Base<ObjectiveData>().Field("requiredCoins", &CoinsObjectiveData::requiredCoins);
}

void ZaptorZorbersObjectiveData::Describe(engine::Type<ZaptorZorbersObjectiveData>& type) {
    type.Base<ObjectiveData>();
}

void ReachTheLineObjectiveData::Describe(engine::Type<ReachTheLineObjectiveData>& type) {
    type.Base<ObjectiveData>().Field("neededCharacterIndex", &ReachTheLineObjectiveData::neededCharacterIndex);
}

void ExampleObjectiveData::Describe(engine::Type<ExampleObjectiveData>& type) {
    type.Base<ObjectiveData>().Field("timeBeforeCompletion", &ExampleObjectiveData::timeBeforeCompletion);
}

void Objective::Describe(engine::Type<Objective>& type) {
    type.Method("CheckCompletion", &Objective::CheckCompletion).Method("Complete", &Objective::Complete);
}

void Objective::Initialize(Kestro::ObjectiveData& data) {
    Debug::Log("CREATE OBJECTIVE " + engine::Strings::Excerpt(TextOf(&data)));
    objectiveData = &data;
}

// Empty until Initialize has set the data.
std::string Objective::GetTransformedText() const { return objectiveData ? objectiveData->objectiveText : ""; }

void Objective::OnUpdate() {
    CheckCompletion();
    // The exchange sets the flag before the event is raised, so Failed goes out once even if
    // CheckFail stays true on later frames.
    if (CheckFail() && !std::exchange(isFailed, true)) Failed.Raise(*this);
}

void Objective::CheckCompletion() {
    // The flags come first, so a finished or failed objective no longer evaluates its condition.
    if (isCompleted || isFailed || !CanComplete()) return;
    Complete();
}

void Objective::Complete() {
    Debug::Log("COMPLETE OBJECTIVE " + engine::Strings::Excerpt(TextOf(objectiveData)));
    // Set before the event, so a handler sees IsCompleted() as true and a nested CheckCompletion
    // returns at once.
    isCompleted = true;
    Completed.Raise(*this);
}

void Objective::OnDestroy() {
    Completed.Clear();
    Failed.Clear();
}

void CanistersObjective::Describe(engine::Type<CanistersObjective>& type) { type.Base<Objective>(); }

bool CanistersObjective::CanComplete() {
    // With 3 canisters in the level, 2 are not enough and the third completes it; a level with 0
    // is met by a count of 0.
    return Hero() && Hero()->WebCanisters >= LevelManager::Instance()->NumberOfCanisters();
}

void CoinsObjective::Describe(engine::Type<CoinsObjective>& type) { type.Base<Objective>(); }

bool CoinsObjective::CanComplete() {
    // Data() is absent for data of another kind, and then the condition stays false rather than
    // reading a wrong target.
    return Hero() && Hero()->HealthModule && Data() &&
           Hero()->HealthModule->TotalCollectedBolts >= Data()->requiredCoins;
}

void ZaptorZorbersObjective::Describe(engine::Type<ZaptorZorbersObjective>& type) { type.Base<Objective>(); }

bool ZaptorZorbersObjective::CanComplete() {
    return Hero() && Hero()->ZaptorOrbers >= LevelManager::Instance()->NumberOfZaptorZorbers();
}

void ReachTheLineObjective::Describe(engine::Type<ReachTheLineObjective>& type) { type.Base<Objective>(); }

bool ReachTheLineObjective::CanComplete() {
    // Winning is not enough: the run must be won with the needed character, and the result screen
    // must already be open, so completion falls on a frame after the window has appeared.
    if (!GameplayManager::Exists() || !GameplayManager::Instance()->HasWon() || !Data()) return false;
    if (!ApplicationManager::Exists() ||
        ApplicationManager::Instance()->WantedKestro() != Data()->neededCharacterIndex) {
        return false;
    }
    return WindowEnum::ResultScreenWindow.IsOpen();
}

void ExampleObjective::Describe(engine::Type<ExampleObjective>& type) { type.Base<Objective>(); }

bool ExampleObjective::CanComplete() { return Data() && _timer >= Data()->timeBeforeCompletion; }

void ExampleObjective::OnUpdate() {
    // The check runs before this frame's time is added. With 5 seconds and frames of 0.5, the
    // timer reaches 5 in the tenth update and the objective completes in the eleventh.
    Objective::OnUpdate();
    _timer += engine::Time::Delta();
}

void ObjectiveSystem::Describe(engine::Type<ObjectiveSystem>& type) {
    type.Field("ObjectiveCreated", &ObjectiveSystem::ObjectiveCreated)
        .Field("ObjectiveCompleted", &ObjectiveSystem::ObjectiveCompleted)
        .Method("Continue", &ObjectiveSystem::Continue);
}

void ObjectiveSystem::CreateObjective(ObjectiveData& data) {
    // A repeated data object, or one without a template, is passed over silently.
    if (IsObjectiveCreated(data) || !data.objectivePrefab) return;
    engine::SceneObject& made = engine::Clone(*data.objectivePrefab, transform());
    made.SetActive(true);
    const engine::Ref<Objective> objective = made.GetComponent<Objective>();
    if (!objective)
        throw std::invalid_argument("An objective template without an objective: " +
                                    engine::Strings::Excerpt(data.name()));
    // The data must be set before the objective joins the list, because GetObjective recognises an
    // entry by its data.
    objective->Initialize(data);
    objectives.push_back(objective);
    // Subscribed before the creation is announced, so an objective completed by a handler of
    // ObjectiveCreated is still reported.
    objective->Completed.Add(this, &ObjectiveSystem::OnObjectiveCompleted);
    ObjectiveCreated.Raise(*objective);
}

bool ObjectiveSystem::IsObjectiveCreated(const ObjectiveData& data) const {
    return static_cast<bool>(GetObjective(data));
}

engine::Ref<Objective> ObjectiveSystem::GetObjective(const ObjectiveData& data) const {
    for (const engine::Ref<Objective>& objective : objectives) {
        // Compares the address of the data, not its contents: two data objects with equal settings
        // are two objectives. Empty references are skipped.
        if (objective && objective->ObjectiveData().Get() == &data) return objective;
    }
    return nullptr;
}

void ObjectiveSystem::Continue() {
    for (const engine::Ref<Objective>& objective : objectives) {
        // Failed objectives are continued too; only completed ones are left out.
        if (objective && !objective->IsCompleted()) objective->Continue();
    }
}

void ObjectiveSystem::OnObjectiveCompleted(Objective& objective) {
    // Complete raises its event again on every call, so unsubscribing here limits the system's
    // report to one for each objective. The entry stays in the list, which keeps CreateObjective
    // from making it twice.
    objective.Completed.Remove(this, &ObjectiveSystem::OnObjectiveCompleted);
    ObjectiveCompleted.Raise(objective);
}

}  // namespace Kestro
