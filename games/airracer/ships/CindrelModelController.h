#pragma once

#include <vector>

#include "games/airracer/shell/Roster.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// The first ship: a body, and the parts that a wing and an engine call for. It starts as the stored one.
class CindrelModelController final : public engine::Component {
public:
    static void Describe(engine::Type<CindrelModelController>& type);

    /// Shows that combination and gives its stats. An unknown one is an error, and leaves the bare body.
    ShipStat SetConfig(int wing, int engine);
    /// Of the body and the parts that are shown.
    void SetSkin(int skinColor);
    void TurnOffAll();
    /// Destroys the parts that are hidden.
    void RemoveUnneededParts();
    const ShipStat& shipStat() const { return stat; }

    engine::Ref<engine::SceneObject> blackEngine, cindrelBody, greenEngine, cindrelEngine, greenWings, cindrelWings,
        redWings, redEngine, blueEngine, blackWings;

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::SceneObject>> Parts() const;

    ShipStat stat;
};

/// Strips a model that will not change again.
class RemoveUnneededParts final : public engine::Component {
public:
    static void Describe(engine::Type<RemoveUnneededParts>& type);

    engine::Ref<CindrelModelController> cindrelModelController;

private:
    void OnStart() override { StartRoutine(RemoveSoon()); }
    engine::Routine RemoveSoon();
};

/// Marks where a part's engine effect goes.
class EnginePlaceholder final : public engine::Component {
public:
    static void Describe(engine::Type<EnginePlaceholder>& type);

    engine::Ref<engine::SceneObject> enginePrefab;

private:
    void OnStart() override;
};

}  // namespace TQVarlowRacer
