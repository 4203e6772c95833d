/*
 * Registers the content records' fields by name and lays out a round's hiding spots.
 * WorldData::RandomizeInteractables hands the world's spots to Rounds::Init, which fills the
 * round's interactableDataLst with filled copies, leftover spots and one plain-sight item. The
 * layout is stored in the world record itself, so a new call for a round replaces its last layout.
 * ContentData::Counts reads only the authored lists, so a layout does not change its result.
 */
#include "games/portals/content/WorldData.h"

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Random.h"

namespace Portals {

using namespace engine;

void Images::Describe(Type<Images>& type) {
    type.Field("uncollected", &Images::uncollected).Field("collected", &Images::collected);
}

void CollectibleData::Describe(Type<CollectibleData>& type) {
    type.Field("prefab", &CollectibleData::prefab)
        .Field("images", &CollectibleData::images)
        .Field("name", &CollectibleData::name)
        .Field("plainSight", &CollectibleData::plainSight)
        .Field("analyticsStr", &CollectibleData::analyticsStr)
        .Field("coinPrefab", &CollectibleData::coinPrefab)
        .Field("snapV3", &CollectibleData::snapV3)
        .Alias("template", "prefab")
        .Alias("coinTemplate", "coinPrefab");
}

void InteractableData::Describe(Type<InteractableData>& type) {
    type.Field("prefab", &InteractableData::prefab)
        .Field("collectibleData", &InteractableData::collectibleData)
        .Field("interactFX", &InteractableData::interactFX)
        .Field("wendleFX", &InteractableData::wendleFX)
        .Field("id", &InteractableData::id)
        .Alias("template", "prefab");
}

void HiddenData::Describe(Type<HiddenData>& type) {
    type.Field("prefab", &HiddenData::prefab)
        .Field("hider", &HiddenData::hider)
        .Field("auidioRef", &HiddenData::auidioRef)
        .Alias("template", "prefab");
}

void WendleData::Describe(Type<WendleData>& type) {
    // The figure is registered as "template" itself. The other records with a member called prefab
    // register "prefab" and add "template" as an alias.
    type.Field("template", &WendleData::prefab)
        .Field("audioRefs", &WendleData::audioRefs)
        .Field("isGlobal", &WendleData::isGlobal);
}

void SurpriseDelightData::Describe(Type<SurpriseDelightData>& type) {
    type.Field("prefab", &SurpriseDelightData::prefab)
        .Field("hiddenData", &SurpriseDelightData::hiddenData)
        .Field("wendleData", &SurpriseDelightData::wendleData)
        .Field("audioStr", &SurpriseDelightData::audioStr)
        .Field("analyticsStr", &SurpriseDelightData::analyticsStr)
        .Alias("template", "prefab");
}

void TrophyData::Describe(Type<TrophyData>& type) {
    type.Field("unlockedPrefab", &TrophyData::unlockedPrefab)
        .Field("lockedPrefab", &TrophyData::lockedPrefab)
        .Field("collectibleData", &TrophyData::collectibleData)
        .Alias("unlockedTemplate", "unlockedPrefab")
        .Alias("lockedTemplate", "lockedPrefab");
}

void Rounds::Describe(Type<Rounds>& type) {
    type.Field("availabileCollectibles", &Rounds::availabileCollectibles)
        .Field("plainSightInteractableLst", &Rounds::plainSightInteractableLst)
        .Field("collectibleLst", &Rounds::collectibleLst)
        .Field("interactableDataLst", &Rounds::interactableDataLst);
}

void Rounds::Init(const std::vector<Ref<InteractableData>>& emptyLst, bool keepLittleDoorEmpty) {
    // The round keeps its layout after a call, so without this a second call would append to the
    // first one's spots.
    interactableDataLst.clear();
    // The draw erases from this copy, which leaves the caller's list whole for the next round.
    std::vector<Ref<InteractableData>> pool = emptyLst;
    Ref<InteractableData> littleDoor;
    if (keepLittleDoorEmpty) {
        // Only the first match is held out. The checks before name() make an absent spot, or one
        // without an object, count as no match.
        const auto found = std::ranges::find_if(pool, [](const Ref<InteractableData>& spot) {
            return spot && spot->prefab && spot->prefab->name() == kLittleDoor;
        });
        if (found != pool.end()) {
            littleDoor = *found;
            pool.erase(found);
        }
    }
    // Entry i of the layout holds collectible i, as each pass appends one. With five spots, the
    // little door held out and three collectibles, the pool shrinks from 4 to 1; that spot and the
    // door follow, and the plain-sight item makes six entries.
    for (const Ref<CollectibleData>& collectible : collectibleLst) {
        // A held-out door does not count here: three spots including it take two collectibles, and
        // a third ends the layout at two entries, without the door or a plain-sight item.
        if (pool.empty()) {
            Debug::LogError("A round holds more collectibles than its world has hiding spots.");
            return;
        }
        const Ref<InteractableData> drawn = pool.at(Random::Range(0, static_cast<int>(pool.size())));
        // The collectible is written to a clone, so the world's own spot stays empty for other
        // rounds and later visits.
        InteractableData& filled = Clone(*drawn);
        filled.collectibleData = collectible;
        interactableDataLst.emplace_back(filled);
        // A spot listed twice leaves by its first place, so it can be drawn again.
        pool.erase(std::ranges::find(pool, drawn));
    }
    // The little door is always the last of the spots left over.
    if (littleDoor) pool.push_back(littleDoor);
    // These are the world's own spots, not clones, so a change made to them through the layout
    // would carry over into later draws.
    interactableDataLst.insert(interactableDataLst.end(), pool.begin(), pool.end());
    // Checked after the spots are in, so a round without a plain-sight item still gets all its
    // spots.
    if (plainSightInteractableLst.empty()) {
        Debug::LogError("A round has no plain-sight item.");
        return;
    }
    interactableDataLst.push_back(Random::Pick(plainSightInteractableLst));
}

void WorldData::Describe(Type<WorldData>& type) {
    type.Field("name", &WorldData::name)
        .Field("prefab", &WorldData::prefab)
        .Alias("template", "prefab")
        .Field("worldRounds", &WorldData::worldRounds)
        .Field("aRPinImage", &WorldData::aRPinImage)
        .Field("musicName", &WorldData::musicName)
        .Field("surpriseDelightDataLst", &WorldData::surpriseDelightDataLst)
        .Field("globalWendlePhrasesLst", &WorldData::globalWendlePhrasesLst)
        .Field("wendleIntro", &WorldData::wendleIntro)
        .Field("emptyCollectibleData", &WorldData::emptyCollectibleData)
        .Field("emptyInteractablesLst", &WorldData::emptyInteractablesLst)
        .Field("worldIcon", &WorldData::worldIcon)
        .Field("analyticsStr", &WorldData::analyticsStr);
}

void ContentData::Describe(Type<ContentData>& type) { type.Field("worldData", &ContentData::worldData); }

// Counts list entries, not distinct names: a collectible listed in two rounds counts twice. An
// absent world adds no collectibles but stays in the world count. Two entries, one of them absent
// and the other with a single round of three collectibles and two plain-sight items, give 2 worlds
// and 5 collectibles.
ContentCounts ContentData::Counts() const {
    ContentCounts counts{.worlds = worldData.size()};
    for (const Ref<WorldData>& world : worldData) {
        if (!world) continue;
        for (const Rounds& round : world->worldRounds)
            counts.collectibles += round.collectibleLst.size() + round.plainSightInteractableLst.size();
    }
    return counts;
}

// at() throws for an index outside worldRounds, and for a negative one too, which converts to a
// huge unsigned value.
void WorldData::RandomizeInteractables(int index, bool keepLittleDoorEmpty) {
    worldRounds.at(index).Init(emptyInteractablesLst, keepLittleDoorEmpty);
}

}  // namespace Portals
