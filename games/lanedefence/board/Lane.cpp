/*
 * Builds a lane's row of tile objects and passes questions of occupancy and closure to the board.
 * CreateLane stores the system and direction, clears any earlier tiles, clones new ones outwards
 * and then raises the ready event. The lane holds no open or closed state itself: it looks up its
 * board entry by direction on each call, and without one it reports closed and ignores changes.
 */
#include "games/lanedefence/board/Lane.h"

#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/TileActor.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {
namespace {
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeStrength = 0.01f;
}  // namespace

void Lane::Describe(engine::Type<Lane>& type) {
    type.Field("_offsetLane", &Lane::_offsetLane)
        .Field("_tileSize", &Lane::_tileSize)
        .Field("EventLaneReady", &Lane::EventLaneReady)
        .Method("ShakeLane", &Lane::ShakeLane);
}

void Lane::CreateLane(LaneSystem& system, Direction direction, int length, const engine::SceneObject& tileTemplate,
                      engine::Ref<engine::Sprite> tile) {
    _laneSystem = system;
    _laneDirection = direction;
    _tileReferences.clear();
    // The lane's own object is passed over, as destroying it would take this component with it.
    for (const engine::Ref<engine::SceneObject>& child : engine::Descendants(object()))
        if (child.Get() != &object()) engine::DestroyNow(child);
    if (length < 1) return;
    for (int index = 0; index < length; ++index) {
        const engine::Vec3 position = TilePosition(index);
        _tileReferences.push_back(CreateTile(index, {position.x, position.y}, tileTemplate, tile));
    }
    // Raised once the whole row exists, so listeners can ask for any tile.
    EventLaneReady.Raise();
}

engine::Ref<TileActor> Lane::CreateTile(int index, engine::Vec2 position, const engine::SceneObject& tileTemplate,
                                        engine::Ref<engine::Sprite> sprite) {
    engine::SceneObject& made =
        engine::Clone(tileTemplate, {.parent = transform(), .position = {{position.x, position.y, 0}}});
    made.SetName("Tile " + std::to_string(index));
    const engine::Ref<TileActor> actor = made.GetComponent<TileActor>();
    if (actor) actor->Initialize(_laneDirection, index, sprite);
    // Tile 0 is the centre's neighbour: it is stood on, but never drawn.
    if (const engine::Ref<engine::SpriteRenderer> renderer = made.GetComponent<engine::SpriteRenderer>();
        renderer && index == 0)
        renderer->SetEnabled(false);
    // Empty when the template has no TileActor; the slot is still filled, so list positions stay
    // equal to tile indices.
    return actor;
}

engine::Vec3 Lane::TilePosition(int index) const {
    const engine::Vec2 step = Outwards(_laneDirection);
    // With the default offset and size of 1, tile 2 lies 3 units out. LaneLayout::TilePosition
    // uses the same formula, so the two must change together.
    const engine::Vec2 at = step * (_offsetLane + _tileSize * static_cast<float>(index));
    return {at.x, at.y, 0};
}

LaneTiles* Lane::tiles() const { return _laneSystem ? _laneSystem->board().LaneOf(_laneDirection) : nullptr; }

bool Lane::isEnabled() const {
    const LaneTiles* lane = tiles();
    return lane && lane->enabled();
}

void Lane::DisableForDuration(float seconds) {
    if (LaneTiles* lane = tiles()) lane->DisableForDuration(seconds);
}

void Lane::Enable(bool enable) {
    if (LaneTiles* lane = tiles()) lane->Enable(enable);
}

TileActor* Lane::GetTile(int index) const {
    // GetLastTile asks for -1 on a lane without tiles and gets none here.
    if (index < 0 || index >= length()) return nullptr;
    return _tileReferences[index].Get();
}

void Lane::ShakeLane() {
    for (const engine::Ref<TileActor>& tile : _tileReferences)
        if (const engine::Ref<TileShake> shake = tile ? tile->GetComponent<TileShake>() : engine::Ref<TileShake>())
            shake->Shake(kShakeSeconds, kShakeStrength);
}

}  // namespace Wobbletons
