#pragma once

#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/levels/LevelData.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// The level to play and the hero who plays it: written by the saga map, read by the game scene.
struct GameSessionData {
    static void Describe(engine::Type<GameSessionData>& type);

    engine::Ref<CharacterData> character;
    engine::Ref<LevelData> levelData;
};

/// Where a game scene finds the level it is to play.
class IGameSessionSetup {
public:
    virtual ~IGameSessionSetup() = default;
    virtual GameSessionData& GetGameSessionData() = 0;
    virtual void SetLevelData(LevelData& level) = 0;
};

/// The setup of the persistent controller, or else the level scene's own test record; none without either.
IGameSessionSetup* FindSessionSetup();

/// The persistent record of the chosen level, on the controller object that outlives every scene.
class GameSessionSetup final : public engine::Component, public IGameSessionSetup {
public:
    static void Describe(engine::Type<GameSessionSetup>& type);

    GameSessionData& GetGameSessionData() override { return _gameSessionDetails; }
    void SetLevelData(LevelData& level) override { _gameSessionDetails.levelData = level; }
    /// Moves on to the level after the current one; false, changing nothing, after the last.
    bool PrepareNextLevel();
    bool PrepareNextLevel(engine::Ref<LevelData> level);
    /// Chooses the first level not yet won; false when every level is won or nothing tells the progress.
    bool PrepareLatestUnlockedLevel();

    GameSessionData _gameSessionDetails;
    engine::Ref<LevelSet> _levelSet;
};

/// Stands in for the persistent setup when a level scene runs on its own.
class GameSessionTest final : public engine::Component, public IGameSessionSetup {
public:
    static void Describe(engine::Type<GameSessionTest>& type);

    GameSessionData& GetGameSessionData() override { return _gameSessionData; }
    void SetLevelData(LevelData& level) override { _gameSessionData.levelData = level; }

    GameSessionData _gameSessionData;
};

}  // namespace Wobbletons
