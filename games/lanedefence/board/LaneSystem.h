#pragma once

#include <vector>

#include "games/lanedefence/board/Board.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class Lane;
class LevelType;

/// Builds the level's lanes, at most one a direction, and answers for them: by direction, at random among the open
/// ones, and closed for a while by a skill.
class LaneSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<LaneSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession&) override {}
    void ShutdownSystem(GameSession&) override {}

    Lane* GetLane(Direction direction) const;
    std::vector<Lane*> GetLanes() const;
    /// An open lane, each equally likely; none while every lane is closed, and the caller tries again later.
    Lane* GetRandomLane();
    /// An open lane other than `current`, or none.
    Lane* SelectNewLane(Direction current);
    void DisableLane(Direction direction, float seconds);
    void DestroyLanes();

    Board& board() { return _board; }

    int lengthUp = 0;
    int lengthDown = 0;
    int lengthLeft = 0;
    int lengthRight = 0;
    engine::Ref<engine::SceneObject> _laneTemplate;  ///< Carries a `Lane`.
    engine::Ref<engine::SceneObject> _tileTemplate;  ///< Carries a `TileActor`.
    engine::Ref<engine::Sprite> _tileVertical;
    engine::Ref<engine::Sprite> _tileHorizontal;

private:
    void OnUpdate() override;
    void CreateLane(Direction direction, int length, engine::Ref<engine::Sprite> tile);
    int LengthOf(Direction direction) const;

    Board _board;
    engine::Ref<LevelType> _levelType;
    std::vector<engine::Ref<Lane>> _lanes;
};

}  // namespace Wobbletons
