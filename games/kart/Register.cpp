/*
 * Connects the game to the engine: it completes the framework's profile with hooks, registers the
 * framework and then the game's own types, and declares the stored save. The hooks are lambdas
 * that read the race, the save and the settings when they are called, so they follow the current
 * state and not the state at registration. Nothing here keeps data of its own.
 */
#include "games/kart/Register.h"

#include "frameworks/pavo/Register.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/cutscenes/OutroVehicle.h"
#include "games/kart/race/cutscenes/PodiumManager.h"
#include "games/kart/race/cutscenes/TimelineManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/LeaderBoardStatic.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/UprightChase.h"
#include "games/kart/race/track/Waypoints.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/PerformanceManager.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/markers/EditorMagicalSecrets.h"
#include "games/kart/world/markers/EditorStaticObject.h"
#include "games/kart/world/utils/AnimViewerElement.h"
#include "games/kart/world/utils/AnimViewerManager.h"
#include "games/kart/world/utils/AudioEvent.h"
#include "games/kart/world/utils/BezierPath.h"
#include "games/kart/world/utils/Carousel3D.h"
#include "games/kart/world/utils/Shaker.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredRecords.h"

namespace Zipwick {

// The click is compared by its characters, as kInterfaceClick is a string_view. Changing the layer
// or the click on one side alone stops the build here.
static_assert(kInterfaceLayer == Global::LAYER_UI && kInterfaceClick == Global::SND_UI_CLICK,
              "the framework's row and the race name the same interface layer and click");

void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = Zipwick::PavoProfile();
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    // The kart bundles that the screens load and let go of (every configured racer's, and the child's racer's), and
    // the assets of the track to race.
    profile.bundles.names.at(BundleKinds::TRACK).part = [] { return engine::Strings::Lower(Global::Race().track); };
    // The save manager and the settings are each tested when the hook runs, because either may be
    // absent then. A missing one leaves its field of the choices at the default, and the other is
    // still filled in.
    profile.game.bundleChoices = [] {
        Pavo::BundleChoices choices;
        if (const auto save = SaveManager::instance()) choices.racerId = save->RacerId();
        if (Settings::instance()) choices.racerIds = Settings::data().GetRacerIds();
        return choices;
    };
    // The profile is handed over here, so all the hooks have to be set on it before this call.
    Pavo::Register(types, profile);
    types.Add<WaypointManager, Waypoint, GameCamera, UprightChase, EditorStaticObject, EditorBoostPad,
              EditorHitboxHazard, EditorDynamicHazard, EditorBumper, EditorPeriodicSpawn, EditorTriggerSpawn,
              EditorRamp, EditorDynamicRamp, EditorWall, EditorSideConveyor, EditorFwdConveyor, EditorAccelZone,
              EditorSpeedZone, EditorFlyingZone, EditorJumper, EditorMoonTwist, EditorFxZone, EditorHazardFloor,
              EditorDynamicPickable, EditorTriggerMagicalSecret, EditorTriggerSmirkle, EditorTriggerPopUpMagicalSecret,
              EditorTriggerDiscoSpotLight, EditorTriggerInstantiateVFX, SandboxManager, Shaker, AudioEvent,
              PodiumFxTrigger, LeaderBoardStatic, OutroVehicle, OutroVehicleTrigger, OutroCharTrigger,
              IntroIdleTrigger>();
    // The aliases are plain text, so renaming one of these classes in the code does not change the
    // name given here.
    types.Alias<CubicBezierCurve>("Zipwick.CubicBezierCurve")
        .Alias<BezierSplineStep>("Zipwick.BezierSplineStep")
        .Alias<BezierSpline2>("Zipwick.BezierSpline2")
        .Alias<BezierLineController>("Zipwick.BezierLineController")
        .Alias<BezierPath>("Zipwick.BezierPath")
        .Alias<BezierPathObject>("Zipwick.BezierPathObject");
    types.Add<Carousel3Dv2, Carousel3D, PerformanceManager, AccordionElement>();
    types.Add<AnimViewerElement, AnimViewerManager>();
    // The save is named after the host's profile; the checks run with the desktop host's "local".
    engine::StoredRecords::Declare(
        {.name = SaveManager::FileNameFor("local"),
         .writeForeign =
             [] {
                 // Makes a save from a newer version by going one above the current one: were
                 // DATA_VERSION 4, this would write 5. Deriving it from the constant keeps the
                 // record foreign when the version is raised.
                 SaveObject foreign;
                 foreign.dataVersion = SaveManager::DATA_VERSION + 1;
                 // Has to use the same file name as the declaration above, or the check would
                 // write a record other than the declared one.
                 SaveManager::Save(foreign, SaveManager::FileNameFor("local"));
             },
         .writeOversized = [] { SaveManager::WriteOversized(SaveManager::FileNameFor("local")); }});
}

}  // namespace Zipwick
