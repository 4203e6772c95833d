/*
 * Turns the interests collected for a driver into a path through them. AddInterest clips each
 * interest to a sideways band, OrderedInterests sorts them along the track, and BestBranches
 * builds the reachable chains, asking CanGo about each step. PlanPath then keeps the chains of
 * nearly the best weight and Choose picks one. The search shares member vectors: nextNodes and
 * newCurrentNodes serve as stacks, and tempBestBranches owns the paths, so a plan points into it
 * and holds until the next PlanPath. The crash list is kept apart from this search.
 */
#include "games/kart/race/ai/AIBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace Zipwick {

AIBrain::AIBrain(AIDriver driver) : driver(driver) {}

// The band says where the kart's centre may be, with 0 at the middle of the track. Counting the
// kart's width lets it touch the object with its side alone; the skill's internal offset pulls
// both ends inwards. Neither limit may ask for a centre nearer the border than half a kart.
void AIBrain::AddInterest(const AIBehavior* behavior, Interactable& interactable, float weight, bool onlyOnce,
                          bool includeWidth, int id, engine::Color debugColor, float debugHeight) {
    if (interactable.Deleted()) {
        Pavo::AppLog::Warn(fmt::format("Tried to set deleted interactable {} as interest",
                                       engine::Strings::Excerpt(interactable.ToString())));
        return;
    }
    const Interactable& kart = driver.kart;
    const float body = includeWidth ? kart.halfWidth : 0;
    const float margin = driver.skill.internalOffset;
    const float edge = kart.rails.trackWidth / 2 - kart.halfWidth;
    AIInterest interest{.Behavior = behavior,
                        .Interactable = interactable,
                        .MinHorizontal = std::max(interactable.Left() - body + margin, -edge),
                        .MaxHorizontal = std::min(interactable.Right() + body - margin, edge),
                        .Weight = weight,
                        .OnlyOnce = onlyOnce,
                        .Id = id,
                        .DebugColor = debugColor,
                        .DebugHeight = debugHeight};
    // A band that the margins have turned inside out is the one place between them.
    if (interest.MinHorizontal > interest.MaxHorizontal) {
        // With limits of 1.5 and 0.9 both become 1.2, so the interest stays in the plan as a
        // single point.
        interest.MinHorizontal = interest.MaxHorizontal = (interest.MinHorizontal + interest.MaxHorizontal) / 2;
    }
    objectsOfInterest.push_back(interest);
}

// Erasing first keeps at most one entry per kart; no value leaves the kart without one, which
// means indifferent.
void AIBrain::SetCrashList(const Vehicle& other, std::optional<bool> crash) {
    std::erase_if(shouldCrash, [&](const auto& entry) { return entry.first.Get() == &other; });
    if (crash) shouldCrash.emplace_back(other, *crash);
}

// A kart without an entry is not evaded, just like one marked to be hit.
bool AIBrain::ShouldEvade(const Vehicle& other) const {
    const auto entry = std::ranges::find_if(shouldCrash, [&](const auto& e) { return e.first.Get() == &other; });
    return entry != shouldCrash.end() && !entry->second;
}

// Each interactable appears once, with its heaviest interest; on equal weights the earlier one
// stays. When there are too many, the last but one goes repeatedly, so the nearest and the very
// farthest survive: A B C D E cut to three is A B E. The list is a reused member that the next
// call overwrites.
const std::vector<AIInterest>& AIBrain::OrderedInterests() {
    std::vector<AIInterest>& ordered = tempPathOfInterests;
    ordered.clear();
    for (const AIInterest& interest : objectsOfInterest) {
        const auto same = std::ranges::find(ordered, interest.Interactable, &AIInterest::Interactable);
        if (same == ordered.end()) {
            ordered.push_back(interest);
        } else if (same->Weight < interest.Weight) {
            ordered.erase(same);
            ordered.push_back(interest);
        }
    }
    const CircularFloat& lap = driver.kart.LapDist();
    std::ranges::sort(ordered, std::less{},
                      [&](const AIInterest& i) { return lap.MinSignedDistance(i.Interactable->LapBack()); });
    while (static_cast<int>(ordered.size()) > MAX_NUMBER_OF_INTERESTS) ordered.erase(ordered.end() - 2);
    return ordered;
}

// Sums the sideways push of the bends and the distance up to the front of `next`. A section
// covered in part counts for that share of its push: 20 of 80 units give a quarter.
AIBrain::Stretch AIBrain::GetPushAndDistance(const std::optional<AIPathNode>& currentNode,
                                             const AIInterest& next) const {
    const TrackSections& sections = driver.sections;
    const Spline& rail = driver.kart.rails.spline;
    const float lap = driver.kart.rails.lapLength;
    const int s = currentNode ? currentNode->Interactable->SplineNode() : driver.kart.SplineNode();
    const int e = next.Interactable->SplineNode();
    const float startDist = currentNode ? currentNode->MinDistance : driver.kart.LapBack();
    const float factor = driver.curveFactor();
    const auto push = [&](int i) { return sections.CurvePush(i, factor); };
    const auto length = [&](int i) { return sections.SectionLength(i); };

    if (s == e) {
        const float total = next.Interactable->LapFront() - startDist;
        return {push(s) * total / length(s), total};
    }
    // Adding a lap before the modulo keeps the rest positive across the finish: on a lap of 1000,
    // from 950 to a node at 0, it is 50.
    const float restOfStart = std::fmod(lap + (lap * rail.GetControlNodePos(s + 1) - startDist), lap);
    const float partOfEnd = next.Interactable->LapFront() - lap * rail.GetControlNodePos(e);
    Stretch stretch{restOfStart * push(s) / length(s) + partOfEnd * push(e) / length(e), restOfStart + partOfEnd};
    // Across the end of the lap the sections in between are not counted, as the drivers have always planned.
    for (int k = s + 1; k < e; ++k) {
        stretch.curvePush += push(k);
        stretch.totalDistance += length(k);
    }
    return stretch;
}

TrackSections::Stretch AIBrain::GetPushAndDistanceUntilStraight(int splineNode) const {
    return driver.sections.PushUntilStraight(splineNode, driver.curveFactor());
}

// On success this pushes the reached node onto nextNodes and, if there is a current node, its
// narrowed copy onto newCurrentNodes; the caller must pop them. On failure it pushes nothing.
// Interests that share an Id are alternatives, so one cannot directly follow the other.
bool AIBrain::CanGo(const std::optional<AIPathNode>& currentNode, const AIInterest& next) {
    if (currentNode && currentNode->Id == next.Id) return false;
    const Stretch stretch = GetPushAndDistance(currentNode, next);
    // Steering adds up to `reach` either way to the push, so a start h ends between h + c and h +
    // d. With push 1 and reach 3 these are h - 2 and h + 4; a band from 5 to 6 can then be reached
    // from 1 to 8.
    const float reach = driver.handling * stretch.totalDistance;
    const float c = stretch.curvePush - reach;
    const float d = stretch.curvePush + reach;
    // The starts from which next's band can be reached.
    const float lo = next.MinHorizontal - d;
    const float hi = next.MaxHorizontal - c;
    const float pushSpeed = stretch.curvePush / stretch.totalDistance;
    const float back = next.Interactable->LapBack(), front = next.Interactable->LapFront();

    if (!currentNode) {
        const float h = driver.kart.horizontal;
        if (!(lo <= h && h <= hi)) return false;
        nextNodes.emplace_back().Reset(next, std::max(next.MinHorizontal, h + c), std::min(next.MaxHorizontal, h + d),
                                       back, front, pushSpeed);
        return true;
    }
    const AIPathNode& cur = *currentNode;
    if (!(lo <= cur.MaxHorizontal && hi >= cur.MinHorizontal)) return false;
    // Keeps the part of the current band from which `next` can be reached: 0 to 4 becomes 1 to 4
    // when lo is 1 and hi is 8.
    newCurrentNodes.emplace_back().AdjustHorizontal(cur, std::max(lo, cur.MinHorizontal),
                                                    std::min(hi, cur.MaxHorizontal));
    nextNodes.emplace_back().Reset(next, std::max(next.MinHorizontal, cur.MinHorizontal + c),
                                   std::min(next.MaxHorizontal, cur.MaxHorizontal + d), back, front, pushSpeed);
    return true;
}

// Appends every chain that continues from the current node and returns the index of the first, so
// that the caller can extend just those. An index of -1 with no node stands for the kart itself.
// If each interest can reach all later ones, n of them give 2^(n-1) chains, which is why their
// number is capped.
int AIBrain::BestBranches(const std::vector<AIInterest>& ordered, int currentIndex,
                          const std::optional<AIPathNode>& currentNode) {
    const int start = static_cast<int>(tempBestBranches.size());
    for (int j = currentIndex + 1; j < static_cast<int>(ordered.size()); ++j) {
        const AIInterest& next = ordered[static_cast<std::size_t>(j)];
        if (!(next.Weight > 0) || !CanGo(currentNode, next)) continue;
        // The node is copied into the optional parameter, so growth of nextNodes deeper down
        // cannot invalidate it.
        const int k = BestBranches(ordered, j, nextNodes.back());
        if (currentNode) {
            for (auto branch = tempBestBranches.begin() + k; branch != tempBestBranches.end(); ++branch) {
                branch->weight += ordered[static_cast<std::size_t>(currentIndex)].Weight;
                // The recursion has popped what it pushed, so the back is again the copy narrowed
                // for this `next`.
                branch->path.insert(branch->path.begin(), newCurrentNodes.back());
            }
            newCurrentNodes.pop_back();
        }
        nextNodes.pop_back();
    }
    // Nothing further is reachable: the chain ends here.
    if (currentIndex >= 0 && static_cast<int>(tempBestBranches.size()) == start) {
        tempBestBranches.push_back({ordered[static_cast<std::size_t>(currentIndex)].Weight, {*currentNode}});
    }
    return start;
}

const std::vector<AIPathNode>& AIBrain::PlanPath() {
    tempBestBranches.clear();
    BestBranches(OrderedInterests(), -1, std::nullopt);
    // With no choice to make, the remembered decision is dropped and cannot bind a later plan.
    if (tempBestBranches.size() < 2) {
        lastDecision.clear();
        plannedPath = tempBestBranches.empty() ? &emptyList : &tempBestBranches.front().path;
        return *plannedPath;
    }
    float maxWeight = std::numeric_limits<float>::lowest();
    for (const Branch& branch : tempBestBranches) maxWeight = std::max(maxWeight, branch.weight);
    std::vector<const std::vector<AIPathNode>*> options;
    for (const Branch& branch : tempBestBranches) {
        // Weights of 10, 9 and 6 with a difference of 2 leave the first two.
        if (branch.weight >= maxWeight - driver.skill.maxWeightDiff) options.push_back(&branch.path);
    }
    plannedPath = &Choose(options);
    return *plannedPath;
}

// Stays on the plan that it follows when that is still good enough; otherwise any of the good ones.
const std::vector<AIPathNode>& AIBrain::Choose(const std::vector<const std::vector<AIPathNode>*>& options) {
    if (lastDecision.size() >= 2) {
        for (const std::vector<AIPathNode>* option : options) {
            if (option->size() < 2 || option->size() > lastDecision.size()) continue;
            // Interests already passed drop off the front, so the option is compared with the end
            // of the old decision: after A B C, the option B C skips one and matches. The old
            // decision is then kept unchanged.
            const std::size_t skip = lastDecision.size() - option->size();
            bool isTail = true;
            for (std::size_t i = 0; i < option->size() && isTail; ++i) {
                isTail = (*option)[i].Interactable == lastDecision[i + skip];
            }
            if (isTail) return *option;
        }
    }
    const std::vector<AIPathNode>& chosen =
        *options[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(options.size())))];
    lastDecision.clear();
    for (const AIPathNode& node : chosen) lastDecision.push_back(node.Interactable);
    return chosen;
}

}  // namespace Zipwick
