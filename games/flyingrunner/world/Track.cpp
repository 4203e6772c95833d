/*
 * Builds a level by cloning template tiles in the order of the level's list and placing each where
 * the last one ended. The constructor gathers the templates, SpawnTiles lays some at a time, and
 * each new tile is furnished with objectives, a boss, coins or energy before some of its obstacles
 * are hidden. The running length serves both as the place for the next tile and, once all are
 * laid, as the finish that is published to the store.
 */
#include "games/flyingrunner/world/Track.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/bosses/BossVarrow.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "games/flyingrunner/player/Player.h"
#include "games/flyingrunner/setpieces/SkitterbitTile.h"
#include "games/flyingrunner/world/CoinPatternBuilder.h"
#include "games/flyingrunner/world/TileData.h"
#include "platform/core/Strings.h"

namespace Jetvane {

using namespace engine;

namespace {

// The last tile adds this much to the level instead of its own length, which puts the finish 25
// past that tile's start.
constexpr float kFinishIntoLastTile = 25;
constexpr int kLongestLevel = 15;  ///< It cannot be flown without extra energy.
constexpr float kExtraEnergyChance = 0.333f;
constexpr float kZigZagAboveDifficulty = 0.5f;

float StartOf(const TileData& tile) { return tile.transform().position().z; }

Pickup& AddPickup(TileData& tile, std::string_view element) {
    SceneObject& pickup = GetNewElement(element);
    // As a child of the tile, the pickup keeps its place on it when PushBack shifts the track.
    pickup.transform().SetParent(tile.transform());
    return pickup.RequireComponent<Pickup>();
}

void AddCoins(TileData& tile, const std::vector<Vec3>& places) {
    for (const Vec3 place : places) {
        Pickup& coin = AddPickup(tile, "Coin");
        coin.Initialize(place.z, LANE::CENTER);
        coin.transform().SetLocalPosition(place);
    }
}

}  // namespace

Track::Track(int levelIndex, Player& player)
    : levelIndex(levelIndex),
      level(LevelBuilder::GetLevel(levelIndex)),
      player(player),
      container(SceneObject::Create("tile_container")) {
    for (const Ref<Transform>& child : Named("Tiles").transform().Children()) {
        tileCache.emplace_back(child->object().RequireComponent<TileData>());
        Debug::Log("adding tile to cache: " + engine::Strings::Excerpt(tileCache.back()->id));
    }
}

Ref<TileData> Track::GetTileFromCache(std::string_view id) const {
    for (const Ref<TileData>& tile : tileCache) {
        if (tile->id == id) return tile;
    }
    return nullptr;
}

void Track::SpawnTiles(int count) {
    Debug::Log(fmt::format("[World](_spawnTiles) spawning:  {} tiles.", count));
    // The index moves on before SpawnTile's body runs, which is why IsLaid is already true while
    // the last tile is being made. Asking for more tiles than remain just stops at the end.
    for (; count > 0 && !IsLaid(); --count) SpawnTile(buildIndex++);
    Debug::Log(
        fmt::format("[World](_spawnTiles) segment complete: {} / {} tiles. ", activeTiles.size(), level.tiles.size()));
    if (IsLaid()) PublishLength();
}

void Track::SpawnTile(std::size_t index) {
    const std::string_view id = level.tiles[index];
    Debug::Log(fmt::format("[World](_spawnTiles) MAKING TILE: (index) {} / {}", index, engine::Strings::Excerpt(id)));
    const Ref<TileData> original = GetTileFromCache(id);
    // Leaving here keeps `levelLength` as it was, so the next tile closes the gap, and since the
    // index has already moved on, the missing id is not tried again.
    if (!original) return Debug::LogError(fmt::format("There is no tile \"{}\"", engine::Strings::Excerpt(id)));

    TileData& tile = Clone(*original, container->transform());
    tile.transform().SetLocalPosition({0, 0, levelLength});
    tile.object().SetActive(true);
    // With tile lengths of 100, 80 and 90, the tiles start at 0, 100 and 180, and the level ends
    // at 180 + 25 = 205.
    levelLength += IsLaid() ? kFinishIntoLastTile : tile.length;
    activeTiles.emplace_back(tile);
    Furnish(tile);
}

// A tile gets at most one of objective, boss or random filling, tested in that order. Obstacles
// are thinned last, whichever branch was taken.
void Track::Furnish(TileData& tile) {
    if (const Ref<SkitterbitTile> snow = tile.GetComponent<SkitterbitTile>(); snow && level.HasSkitterbit()) {
        snow->HideSnow();
    }
    if (level.type == LEVEL_TYPE::OBJECTIVE && Strings::Contains(tile.name(), "objective")) {
        tile.object().GetComponentInChildren<PickupObjective>()->ShowObjective(level.objectiveType);
    } else if (level.HasMagician() && Strings::Contains(tile.name(), "varrow")) {
        const Ref<SceneObject> magician = tile.object().FindChild("BossVarrow");
        if (magician) magician->RequireComponent<BossVarrow>().Initialize(*player);
    } else if (tile.safeToFill) {
        FillTile(tile);
    }
    HideObstaclesByDifficulty(tile);
}

void Track::FillTile(TileData& tile) {
    const int roll = QZV::Random::RandomInt(0, 5);
    const bool needsEnergy = level.type == LEVEL_TYPE::BOSS_COMBO ||
                             (levelIndex == kLongestLevel && QZV::Random::Unit() < kExtraEnergyChance);
    // A roll of 0 gives energy, 2 or 3 give coins, and the rest leave the tile as it is. Needing
    // energy overrides the roll, so such a tile gets no coins.
    if (needsEnergy || roll == 0) return AddPickup(tile, "PickupEnergy").Initialize(0, LANE::CENTER);
    if (roll != 2 && roll != 3) return;

    const bool zigZags = level.difficulty > kZigZagAboveDifficulty && QZV::Random::Unit() < 0.5f;
    AddCoins(tile, zigZags ? CoinPatternBuilder::MakeRandomZigZagString(level)
                           : CoinPatternBuilder::MakeEasy3s(level, tile.length));
}

int Track::ObstaclesToHide(float difficulty, int obstacles) {
    // Difficulty 0.75 with 8 obstacles hides 2; difficulty 1 hides none and 0 hides them all.
    // Difficulty must stay within 0 to 1, or the count could exceed the list that the caller
    // indexes.
    return Math::RoundToInt((1 - difficulty) * float(obstacles));
}

void Track::HideObstaclesByDifficulty(TileData& tile) {
    std::vector<Ref<Obstacle>> obstacles = tile.object().GetComponentsInChildren<Obstacle>();
    const int hidden = ObstaclesToHide(level.difficulty, int(obstacles.size()));
    Debug::Log(fmt::format("making tile, hiding: {} / {}", hidden, obstacles.size()));
    // Shuffling first makes the hidden ones a random choice, so clones of the same template can
    // differ.
    QZV::Random::ShuffleList(obstacles);
    for (int i = 0; i < hidden; ++i) obstacles.at(i)->object().SetActive(false);
}

void Track::DropTilesBehind(float cameraZ) {
    std::erase_if(activeTiles, [cameraZ](const Ref<TileData>& tile) {
        // A tile goes once the camera is more than half its length past its end: one of length 100
        // starting at 0 is dropped when the camera passes 150.
        const bool isBehind = StartOf(*tile) + tile->length < cameraZ - 0.5f * tile->length;
        if (isBehind) Destroy(tile->object());
        return isBehind;
    });
}

// Tiles and length move by the same amount, which keeps the finish at the same spot on the last
// tile.
void Track::PushBack(float distance) {
    for (const Ref<TileData>& tile : activeTiles) {
        tile->transform().SetPosition(tile->transform().position() + Vec3::Forward * distance);
    }
    levelLength += distance;
    PublishLength();
}

Ref<TileData> Track::GetPlayerTile() const {
    for (const Ref<TileData>& tile : activeTiles) {
        if (std::abs(player->transform().position().z - StartOf(*tile)) < 0.5f * tile->length) return tile;
    }
    return nullptr;
}

void Track::PublishLength() const { QZV::Cloud::Set(CLOUD::FLOAT_END_DISTANCE, levelLength); }

}  // namespace Jetvane
