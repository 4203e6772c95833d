#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/kart/race/ai/AIBrain.h"
#include "games/kart/race/data/DataAi.h"

namespace Zipwick {

class AIBehavior;
class AIInput;
class Vehicle;

/// One computer driver. At random intervals it looks at what it can see, lets its behaviours add interests, and has
/// its brain plan a path through them; every frame it steers towards the first step of that path that is still
/// ahead, by writing -1, 0 or +1 into its kart's input.
///
///     AIInstance driver(kart, input, "Decent");
///     driver.Update(deltaTime);  // seconds, before the karts move
///
/// The race owns it; the kart and its input outlive it.
class AIInstance {
public:
    static constexpr float MIN_TIME_FOR_DIRECTION = 0.1f;

    AIInstance(Vehicle& vehicle, AIInput& inputHandler, const std::string& personalityId);
    ~AIInstance();

    void Update(float deltaTime);
    void ActivateTurbo();
    void ActivatePowerup();
    void SetAirtrick(bool on);
    /// Narrows the band of the road that the driver treats as drivable in this refresh.
    void PerceiveMinMax(float min, float max);
    void ResetPerceived();
    void GetSeen(std::vector<engine::Ref<Interactable>>& result) const;
    bool CanBeSeen(const Interactable& other) const;

    AIBrain& Brain() { return *brain; }
    Vehicle& Kart() const { return vehicle; }
    const DataAiSkill& Skill() const { return skill; }
    const DataAiPersonality& Personality() const { return personality; }
    const std::vector<AIPathNode>& PlannedPath() const { return plannedPath; }

    float PerceivedMin = 0, PerceivedMax = 0;
    bool markForTurboStart = false;

private:
    void Refresh(float deltaTime);
    void Steer(float deltaTime);
    void CreateBehaviors();

    Vehicle& vehicle;
    AIInput& inputHandler;
    DataAiPersonality personality;
    DataAiSkill skill;
    std::optional<AIBrain> brain;
    std::vector<std::unique_ptr<AIBehavior>> availableBehaviors;  ///< In update order.
    std::vector<engine::Ref<Interactable>> seenInteractables;
    std::vector<AIPathNode> plannedPath;  ///< The brain's last plan; steering marks the steps it has reached.
    std::optional<AIPathNode> firstInFront;
    float refreshTimer = 0, lastRefreshTimer = 0;
    float timeSinceLastDirection = 0;
};

}  // namespace Zipwick
