#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/kart/race/ai/AIPlan.h"
#include "games/kart/race/data/DataAi.h"
#include "games/kart/race/track/TrackSections.h"

namespace Zipwick {

class Vehicle;

/// What the planner needs of the driver it plans for, and of its track. All of it outlives the brain.
struct AIDriver {
    const Interactable& kart;
    const float& handling;  ///< Sideways distance that the kart can steer per unit of forward distance.
    const DataAiSkill& skill;
    const TrackSections& sections;
    /// The counter-steering in bends that the karts feel now: the difficulty's, or what a developer's panel sets.
    std::function<float()> curveFactor;
};

/// A computer driver's planner. Its behaviours add interests, weighted targets on the track; it keeps the best of
/// each object, takes them in distance order, and chooses one chain of them that the kart can reach one after the
/// other, given its handling and the push of the bends.
///
///     brain.AddInterest(coins, coin, personality.coin, true, true, coins.id, kGold, 1);
///     const std::vector<AIPathNode>& plan = brain.PlanPath();  // valid until the next plan
class AIBrain {
public:
    static constexpr int MAX_NUMBER_OF_INTERESTS = 5;

    explicit AIBrain(AIDriver driver);

    /// `includeWidth`: the kart's body must overlap the target (coins, pads); otherwise its centre must be in it.
    void AddInterest(const AIBehavior* behavior, Interactable& interactable, float weight, bool onlyOnce,
                     bool includeWidth, int id, engine::Color debugColor, float debugHeight);
    void ClearInterests() { objectsOfInterest.clear(); }

    /// The interests, the heaviest of each object, by distance: the four nearest and the farthest.
    const std::vector<AIInterest>& OrderedInterests();
    const std::vector<AIPathNode>& PlanPath();

    struct Stretch {
        float curvePush = 0;
        float totalDistance = 0;
    };
    /// How the bends push, and how far it is, from the start (a node, or the kart) to the front of `next`.
    Stretch GetPushAndDistance(const std::optional<AIPathNode>& currentNode, const AIInterest& next) const;
    TrackSections::Stretch GetPushAndDistanceUntilStraight(int splineNode) const;

    /// Which karts this driver wants to hit (true) or to keep away from (false); rewritten at every refresh. A kart
    /// without an entry leaves it indifferent.
    void ResetCrashList() { shouldCrash.clear(); }
    void SetCrashList(const Vehicle& other, std::optional<bool> crash);
    bool ShouldEvade(const Vehicle& other) const;

    const std::vector<AIPathNode>& PlannedPath() const { return *plannedPath; }
    const std::vector<engine::Ref<Interactable>>& LastDecision() const { return lastDecision; }

private:
    struct Branch {
        float weight = 0;
        std::vector<AIPathNode> path;
    };

    int BestBranches(const std::vector<AIInterest>& ordered, int currentIndex,
                     const std::optional<AIPathNode>& currentNode);
    bool CanGo(const std::optional<AIPathNode>& currentNode, const AIInterest& next);
    const std::vector<AIPathNode>& Choose(const std::vector<const std::vector<AIPathNode>*>& options);

    AIDriver driver;
    std::vector<AIInterest> objectsOfInterest;
    std::vector<AIInterest> tempPathOfInterests;
    std::vector<Branch> tempBestBranches;
    std::vector<AIPathNode> nextNodes, newCurrentNodes;  ///< Stacks, while the chains are followed.
    std::vector<engine::Ref<Interactable>> lastDecision;
    std::vector<std::pair<engine::Ref<const Vehicle>, bool>> shouldCrash;
    const std::vector<AIPathNode> emptyList;
    const std::vector<AIPathNode>* plannedPath = &emptyList;
};

}  // namespace Zipwick
