/*
 * Pairs settings with behaviour: each kind of objective has a data class holding its targets and a
 * component that tests them, joined by ObjectiveBehaviour, which casts the common data to the
 * right kind. Objective holds the shared life cycle, from Initialize through the per-frame check
 * to a completed or failed state. ObjectiveSystem owns the list of those in play and is the place
 * for other code to listen, since its two events cover every objective it makes.
 */
#pragma once

#include <vector>

#include "games/herorunner/app/ObjectiveData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Kestro {

// The data of each kind of objective.
class CanistersObjectiveData final : public ObjectiveData {
public:
    static void Describe(engine::Type<CanistersObjectiveData>& type);
};
class CoinsObjectiveData final : public ObjectiveData {
public:
    static void Describe(engine::Type<CoinsObjectiveData>& type);
    // The count is inclusive: reaching exactly this number completes the objective.
    int RequiredCoins() const { return requiredCoins; }
    int requiredCoins = 0;
};
class ZaptorZorbersObjectiveData final : public ObjectiveData {
public:
    static void Describe(engine::Type<ZaptorZorbersObjectiveData>& type);
};
class ReachTheLineObjectiveData final : public ObjectiveData {
public:
    static void Describe(engine::Type<ReachTheLineObjectiveData>& type);
    int NeededCharacterIndex() const { return neededCharacterIndex; }
    int neededCharacterIndex = 0;  ///< 0 Kestro, 1 Torvel, 2 Nimbra.
};
class ExampleObjectiveData final : public ObjectiveData {
public:
    static void Describe(engine::Type<ExampleObjectiveData>& type);
    float TimeBeforeCompletion() const { return timeBeforeCompletion; }
    // In seconds of engine::Time::Delta, summed by the objective itself from its first update.
    float timeBeforeCompletion = 5;
};

/// One objective of a level in play: it checks itself every frame until it completes, once.
class Objective : public engine::Component {
public:
    static void Describe(engine::Type<Objective>& type);

    // Absent until Initialize has run.
    engine::Ref<Kestro::ObjectiveData> ObjectiveData() const { return objectiveData; }
    bool IsCompleted() const { return isCompleted; }
    virtual void Initialize(Kestro::ObjectiveData& data);
    // Progress is all or nothing here: 0 of 1 before completion, 1 of 1 after. A kind that counts
    // towards a target would override this together with GetTotal.
    virtual int GetProgress() const { return isCompleted ? 1 : 0; }
    virtual int GetTotal() const { return 1; }
    // Asked on every update until the objective completes or fails, so it should be cheap and must
    // cope with managers or a hero that do not exist yet.
    virtual bool CanComplete() = 0;
    // Called through ObjectiveSystem::Continue for objectives not yet completed; the base has
    // nothing to resume.
    virtual void Continue() {}
    virtual std::vector<engine::Ref<engine::SceneObject>> GetTargets() { return {}; }
    virtual std::string GetTransformedText() const;
    void CheckCompletion();
    /// Completes without asking, again if asked again.
    void Complete();

    // Both events pass the objective itself, and OnDestroy clears their handlers.
    engine::Event<Objective&> Completed;
    engine::Event<Objective&> Failed;

protected:
    // An override must call this one, or the objective stops checking itself.
    void OnUpdate() override;
    // The base never fails; a kind that can be lost overrides this, and the first true closes the
    // objective to CheckCompletion.
    virtual bool CheckFail() { return false; }

private:
    void OnDestroy() override;

    engine::Ref<Kestro::ObjectiveData> objectiveData;
    // Neither flag is ever reset, so a fresh attempt needs a new objective.
    bool isCompleted = false;
    bool isFailed = false;
};

/// An objective with data of its own kind.
template <class T>
class ObjectiveBehaviour : public Objective {
public:
    /// Absent for data of another kind.
    engine::Ref<T> Data() const { return engine::Ref<T>(dynamic_cast<T*>(ObjectiveData().Get())); }
};

class CanistersObjective final : public ObjectiveBehaviour<CanistersObjectiveData> {
public:
    static void Describe(engine::Type<CanistersObjective>& type);
    bool CanComplete() override;
};

class CoinsObjective final : public ObjectiveBehaviour<CoinsObjectiveData> {
public:
    static void Describe(engine::Type<CoinsObjective>& type);
    bool CanComplete() override;
};

class ZaptorZorbersObjective final : public ObjectiveBehaviour<ZaptorZorbersObjectiveData> {
public:
    static void Describe(engine::Type<ZaptorZorbersObjective>& type);
    bool CanComplete() override;
};

class ReachTheLineObjective final : public ObjectiveBehaviour<ReachTheLineObjectiveData> {
public:
    static void Describe(engine::Type<ReachTheLineObjective>& type);
    bool CanComplete() override;
};

class ExampleObjective final : public ObjectiveBehaviour<ExampleObjectiveData> {
public:
    static void Describe(engine::Type<ExampleObjective>& type);
    bool CanComplete() override;

private:
    void OnUpdate() override;

    float _timer = 0;
};

/// The level's objectives, made from its data; it tells when one completes.
class ObjectiveSystem final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectiveSystem>& type);

    const std::vector<engine::Ref<Objective>>& Objectives() const { return objectives; }
    void Initialize() {}
    /// One objective a data object.
    void CreateObjective(ObjectiveData& data);
    bool IsObjectiveCreated(const ObjectiveData& data) const;
    // Absent when no live entry was made from this very data object.
    engine::Ref<Objective> GetObjective(const ObjectiveData& data) const;
    void Continue();

    // Raised when the objective already has its data and is in the list, so a handler can look it
    // up.
    engine::Event<Objective&> ObjectiveCreated;
    engine::Event<Objective&> ObjectiveCompleted;

private:
    void OnObjectiveCompleted(Objective& objective);

    // In order of creation. Nothing is taken out, completed ones included, so readers must skip
    // references that have become empty.
    std::vector<engine::Ref<Objective>> objectives;
};

}  // namespace Kestro
