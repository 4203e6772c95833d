/*
 * Builds the level's lanes and keeps two views of them in step: the scene's Lane components, and
 * the board that records occupancy and closures. InitializeSystem removes the old lanes, picks
 * sprites for the level type and makes a lane for each direction the level asks for. Direction
 * links the two views: the board draws a lane, and GetLane finds the component to match. The
 * board's countdowns advance in this component's update.
 */
#include "games/lanedefence/board/LaneSystem.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/levels/LevelType.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

void LaneSystem::Describe(engine::Type<LaneSystem>& type) {
    type.Field("lengthUp", &LaneSystem::lengthUp)
        .Field("lengthDown", &LaneSystem::lengthDown)
        .Field("lengthLeft", &LaneSystem::lengthLeft)
        .Field("lengthRight", &LaneSystem::lengthRight)
        .Field("_laneTemplate", &LaneSystem::_laneTemplate)
        .Field("_tileTemplate", &LaneSystem::_tileTemplate)
        .Field("_tileVertical", &LaneSystem::_tileVertical)
        .Field("_tileHorizontal", &LaneSystem::_tileHorizontal)
        .Method("DestroyLanes", &LaneSystem::DestroyLanes);
}

int LaneSystem::LengthOf(Direction direction) const {
    switch (direction) {
        case Direction::Up: return lengthUp;
        case Direction::Down: return lengthDown;
        case Direction::Left: return lengthLeft;
        case Direction::Right: return lengthRight;
    }
    // A direction outside the four gets length 0, for which CreateLane builds nothing.
    return 0;
}

void LaneSystem::InitializeSystem(GameSession& session) {
    const engine::Ref<LevelData> level = session.GetLevel();
    const engine::Ref<LevelTypeList> types = engine::FindComponent<LevelTypeList>();
    _levelType = types && level ? types->GetLevelType(level->_levelType) : nullptr;
    // Comes before the check for a level, so without one the system ends up empty instead of
    // keeping the previous lanes.
    DestroyLanes();
    if (!level) return;
    engine::Ref<engine::Sprite> vertical = _tileVertical, horizontal = _tileHorizontal;
    if (_levelType && _levelType->_tileSet) {
        // Init gets the level's seed before the sprites are read. Either sprite may be absent, and
        // the scene's own then stays in use for that orientation.
        _levelType->_tileSet->Init(level->_seed);
        if (_levelType->_tileSet->_tileVertical) vertical = _levelType->_tileSet->_tileVertical;
        if (_levelType->_tileSet->_tileHorizontal) horizontal = _levelType->_tileSet->_tileHorizontal;
    }
    // Indexed by the direction's number, so the order must stay up, down, left, right as in the
    // enum.
    const bool wanted[] = {level->_up, level->_down, level->_left, level->_right};
    for (Direction direction : kDirections) {
        if (!wanted[static_cast<int>(direction)]) continue;
        const bool vertical_ = direction == Direction::Up || direction == Direction::Down;
        CreateLane(direction, LengthOf(direction), vertical_ ? vertical : horizontal);
    }
}

void LaneSystem::CreateLane(Direction direction, int length, engine::Ref<engine::Sprite> tile) {
    const engine::Ref<engine::SceneObject> tileTemplate =
        _levelType && _levelType->_tileTemplate ? _levelType->_tileTemplate : _tileTemplate;
    // Checked before anything is cloned, so a refusal here leaves no object and no board entry.
    if (length < 1 || !_laneTemplate || !tileTemplate) return;
    engine::SceneObject& made = engine::Clone(*_laneTemplate, transform());
    const engine::Ref<Lane> lane = made.GetComponent<Lane>();
    if (!lane) return;
    // Every lane draws its own tile for the level type's special tile.
    if (const engine::Ref<LaneEffects> effects = made.GetComponent<LaneEffects>();
        effects && _levelType && _levelType->_tileEffect) {
        const int index = engine::Random::Range(_levelType->_tileLocationMin, _levelType->_tileLocationMax);
        effects->InitializeEffect(*_levelType->_tileEffect, index);
    }
    // Added before the tiles are built, so Lane::tiles() already finds its entry when the ready
    // event is raised. Offset and size come from the cloned lane, which keeps the board's
    // positions equal to the scene's.
    _board.Add({.direction = direction, .length = length, .offset = lane->_offsetLane, .tileSize = lane->_tileSize});
    made.SetName("Lane " + std::to_string(static_cast<int>(direction)));
    lane->CreateLane(*this, direction, length, *tileTemplate, tile);
    // Listed after that event, so a listener cannot yet reach this lane through GetLane.
    _lanes.push_back(lane);
}

void LaneSystem::DestroyLanes() {
    for (const engine::Ref<Lane>& lane : _lanes)
        if (lane) engine::DestroyNow(lane->object());
    _lanes.clear();
    // Emptied together with the list; pointers to the board's lanes are invalid from here on.
    _board.Clear();
}

void LaneSystem::OnUpdate() {
    for (LaneTiles& lane : _board.lanes()) lane.Tick(engine::Time::Delta());
}

Lane* LaneSystem::GetLane(Direction direction) const {
    for (const engine::Ref<Lane>& lane : _lanes)
        if (lane && lane->direction() == direction) return lane.Get();
    return nullptr;
}

std::vector<Lane*> LaneSystem::GetLanes() const {
    std::vector<Lane*> lanes;
    for (const engine::Ref<Lane>& lane : _lanes)
        if (lane) lanes.push_back(lane.Get());
    return lanes;
}

Lane* LaneSystem::GetRandomLane() {
    // Closed lanes are left out of the draw, so the result can be null while lanes exist.
    const LaneTiles* drawn = _board.GetRandomLane(engine::Random::Stream());
    return drawn ? GetLane(drawn->direction()) : nullptr;
}

Lane* LaneSystem::SelectNewLane(Direction current) {
    const LaneTiles* drawn = _board.SelectNewLane(current, engine::Random::Stream());
    return drawn ? GetLane(drawn->direction()) : nullptr;
}

void LaneSystem::DisableLane(Direction direction, float seconds) {
    if (Lane* lane = GetLane(direction)) lane->DisableForDuration(seconds);
}

}  // namespace Wobbletons
