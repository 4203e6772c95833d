#pragma once

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

namespace Jetvane {

class OffsetManager;
class Player;

/// Makes a straight track seem to wind: it eases a turn and a slope, each from -1 to 1, towards their targets as the
/// flyer covers ground, and from them bends the world, banks the flyer and turns the sky.
class WorldTurnManager final : public engine::Object {
public:
    /// `skyObject` holds the lights "sun_day" and "sun_night".
    WorldTurnManager(OffsetManager& offsets, Player& player, engine::SceneObject& skyObject, bool day);

    float turnRate() const { return turn; }
    float slope() const { return incline; }
    void TurnTo(float target);
    void SlopeTo(float target);
    /// Picks new targets every few seconds.
    void SetRandomTurns(bool on);
    /// Changes the sky, but not the lights.
    void SetDaytime(bool day);
    void Update(float dt);

private:
    void PickRandomTargets(float dt);
    void TurnSky(float distance);
    void SetSkyValue(std::string_view name, float value);

    engine::Ref<OffsetManager> offsets;
    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> skyObject;
    engine::Ref<engine::Material> skyMaterial;  ///< May be absent.
    float turn = 0;
    float targetTurn = 0;
    float incline = 0;
    float targetIncline = 0;
    float skyDegrees = 0;
    bool randomTurns = false;
    float timer = 0;
};

}  // namespace Jetvane
