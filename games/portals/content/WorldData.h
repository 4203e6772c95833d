#pragma once

#include <string>
#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Portals {

/// The two tray pictures of a collectible.
struct Images {
    static void Describe(engine::Type<Images>& type);

    engine::Ref<engine::Sprite> uncollected;  ///< In the tray and the round intro before it is found.
    engine::Ref<engine::Sprite> collected;
};

/// Something the child can find. The record named "Nothing!", without `prefab`, marks an empty hiding spot.
class CollectibleData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CollectibleData>& type);

    /// Whether finding it gives an item to collect.
    bool HasItem() const { return static_cast<bool>(prefab); }

    engine::Ref<engine::SceneObject> prefab;  ///< The item that flies to the child; absent for nothing to collect.
    Images images;
    std::string name;         ///< Its identity in the found list, the tray and the Trophy Room.
    bool plainSight = false;  ///< The spot's own object is hidden once it is found.
    std::string analyticsStr;
    // Written by the content's authors and read by nothing in play: kept so that their records load.
    engine::Ref<engine::SceneObject> coinPrefab;
    engine::Vec3 snapV3;
};

/// One hiding spot and what it holds.
class InteractableData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<InteractableData>& type);

    engine::Ref<engine::SceneObject> prefab;  ///< The spot's object.
    engine::Ref<CollectibleData> collectibleData;
    std::string interactFX;  ///< Effect played at the find; empty for none.
    std::string wendleFX;    ///< Wendle's line at the find; empty for none.
    int id = 0;              ///< The authors' own number for the spot; read by nothing in play.
};

/// What a surprise object reveals.
class HiddenData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<HiddenData>& type);

    engine::Ref<engine::SceneObject> prefab;
    std::string auidioRef;                   ///< Effect played as it appears; empty for none.
    engine::Ref<engine::SceneObject> hider;  ///< Authored with the record; read by nothing in play.
};

/// How the guide answers a surprise: one of its lines, said by the world's own figure or by a figure of its own.
class WendleData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<WendleData>& type);

    engine::Ref<engine::SceneObject> prefab;  ///< The figure made in the world where the answer is not global.
    std::vector<std::string> audioRefs;       ///< One is drawn, with equal chances.
    bool isGlobal = false;                    ///< The world's own figure says it.
};

/// One surprise object of a world.
class SurpriseDelightData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<SurpriseDelightData>& type);

    engine::Ref<engine::SceneObject> prefab;
    engine::Ref<HiddenData> hiddenData;  ///< May be absent.
    engine::Ref<WendleData> wendleData;  ///< Absent where the surprise's own object has Wendle speak.
    std::string audioStr;                ///< Effect played when activated; empty for none.
    std::string analyticsStr;
};

/// One trophy of the Trophy Room, tied to its collectible by name.
class TrophyData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<TrophyData>& type);

    engine::Ref<engine::SceneObject> unlockedPrefab;
    engine::Ref<engine::SceneObject> lockedPrefab;
    engine::Ref<CollectibleData> collectibleData;
};

/// One round of a world, and its layout for the current visit.
struct Rounds {
    static void Describe(engine::Type<Rounds>& type);

    /// Draws this visit's layout into `interactableDataLst`: one copy of a randomly drawn spot per collectible, in
    /// collectible order, then the spots left over (themselves, still empty), then one random plain-sight item. The
    /// spots of `emptyLst` are never changed. Data with fewer spots than collectibles, or no plain-sight item, logs
    /// an error and leaves the layout as far as it got.
    /// With `keepLittleDoorEmpty`, the spot whose object is named "little door" is kept out of the draw.
    void Init(const std::vector<engine::Ref<InteractableData>>& emptyLst, bool keepLittleDoorEmpty = false);

    static constexpr std::string_view kLittleDoor = "little door";

    int availabileCollectibles = 0;  ///< Finds that complete the round.
    std::vector<engine::Ref<InteractableData>> plainSightInteractableLst;
    std::vector<engine::Ref<CollectibleData>> collectibleLst;
    std::vector<engine::Ref<InteractableData>> interactableDataLst;  ///< One hiding spot each, in order.
};

/// A world behind a hub door, or the Trophy Room.
class WorldData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<WorldData>& type);

    static constexpr std::string_view kTrophyRoom = "Trophy Room";

    /// Lays out round `index`, which must be one of `worldRounds`, from the world's spots.
    void RandomizeInteractables(int index, bool keepLittleDoorEmpty = false);

    std::string name;  ///< Its identity in the save record.
    engine::Ref<engine::SceneObject> prefab;
    std::vector<Rounds> worldRounds;  ///< In play order; none for a world without spots.
    engine::Ref<engine::Sprite> aRPinImage;
    std::string musicName;
    std::vector<engine::Ref<SurpriseDelightData>> surpriseDelightDataLst;
    std::vector<std::string> globalWendlePhrasesLst;
    std::string wendleIntro;
    std::vector<engine::Ref<InteractableData>> emptyInteractablesLst;  ///< The spots that rounds draw from.
    engine::Ref<engine::Sprite> worldIcon;
    std::string analyticsStr;
    engine::Ref<CollectibleData> emptyCollectibleData;  ///< Authored with the world; read by nothing in play.
};

/// How many things that a save record names by name an edition's content holds.
struct ContentCounts {
    std::size_t collectibles = 0;  ///< Those that a round lays out, in spots or in plain sight, in every world.
    std::size_t worlds = 0;
};

/// Every world of an edition, as its authors list them. The game manager holds it; play reads the worlds elsewhere.
class ContentData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<ContentData>& type);

    ContentCounts Counts() const;

    std::vector<engine::Ref<WorldData>> worldData;
};

}  // namespace Portals
