#include "games/kart/Register.h"

#include "frameworks/pavo/Register.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/screens/GuiManager.h"

namespace Zipwick {

void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = Pavo::Profile::Zipwick();
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    Pavo::Register(types, profile);
    types.Add<WaypointManager, Waypoint, GameCamera>();
}

}  // namespace Zipwick
