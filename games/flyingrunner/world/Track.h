#pragma once

#include "games/flyingrunner/levels/Level.h"
#include "platform/scene/SceneObject.h"

namespace Jetvane {

class Player;
class TileData;

/// A level's tiles, laid end to end along z from the templates under "Tiles", and what is put on them.
class Track final : public engine::Object {
public:
    Track(int levelIndex, Player& player);

    /// The z at which the level ends. Once all is laid, the store has it too.
    float length() const { return levelLength; }
    bool IsLaid() const { return buildIndex >= level.tiles.size(); }

    /// Lays the next tiles. An id without a template is logged and left out.
    void SpawnTiles(int count);
    void DropTilesBehind(float cameraZ);
    /// Moves all that is left of it further on, the finish too: the level's published length grows with it, so that
    /// the distance bar measures to the finish where it now stands and its marker meets the flag there, rather than
    /// before it, then running on past the end of its tray.
    void PushBack(float distance);
    void SetShown(bool shown) { container->SetActive(shown); }
    /// The first whose start is within half its length of the flyer. May be absent.
    engine::Ref<TileData> GetPlayerTile() const;

    /// How many of a tile's obstacles a level leaves out.
    static int ObstaclesToHide(float difficulty, int obstacles);

private:
    engine::Ref<TileData> GetTileFromCache(std::string_view id) const;
    void SpawnTile(std::size_t index);
    void Furnish(TileData& tile);
    void FillTile(TileData& tile);
    void HideObstaclesByDifficulty(TileData& tile);
    void PublishLength() const;

    int levelIndex;
    Level level;
    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> container;
    std::vector<engine::Ref<TileData>> tileCache;
    std::vector<engine::Ref<TileData>> activeTiles;
    std::size_t buildIndex = 0;
    float levelLength = 0;
};

}  // namespace Jetvane
