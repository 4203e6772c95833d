#include "games/kart/Register.h"

#include "frameworks/pavo/Register.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/utils/Effect.h"
#include "platform/storage/StoredRecords.h"

namespace Zipwick {

void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = Pavo::Profile::Zipwick();
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    Pavo::Register(types, profile);
    types.Add<WaypointManager, Waypoint, GameCamera, EditorStaticObject, EditorBoostPad, EditorHitboxHazard,
              EditorDynamicHazard, EditorBumper, EditorPeriodicSpawn, EditorTriggerSpawn, EditorRamp, EditorDynamicRamp,
              EditorWall, EditorSideConveyor, EditorFwdConveyor, EditorAccelZone, EditorSpeedZone, EditorFlyingZone,
              EditorJumper, EditorMoonTwist, EditorFxZone, EditorHazardFloor, Effect>();
    // The save is named after the host's profile; the checks run with the desktop host's "local".
    engine::StoredRecords::Declare({.name = SaveManager::FileNameFor("local"), .writeForeign = [] {
                                        SaveObject foreign;
                                        foreign.dataVersion = SaveManager::DATA_VERSION + 1;
                                        SaveManager::Save(foreign, SaveManager::FileNameFor("local"));
                                    }});
}

}  // namespace Zipwick
