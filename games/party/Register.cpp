/*
 * Makes the party game known to the framework and to the engine's type registry. Register first
 * completes the shared profile with this game's hooks and hands it to the framework, then declares
 * the save record, and last goes through the components group by group. The small templates before
 * it turn a C++ type into a registry entry and the long dotted name that scenes use. Those names
 * are plain strings with no tie to the C++ type, so the compiler cannot notice one that is
 * misspelt or set beside the wrong class.
 */
#include "games/party/Register.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/Register.h"
#include "games/party/PavoProfile.h"
#include "games/party/board/BigTechCapsule.h"
#include "games/party/board/BoardBezierPath.h"
#include "games/party/board/BoardCamera.h"
#include "games/party/board/BoardProps.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/board/PartyBoardMinigameRoulette.h"
#include "games/party/board/PartyBoardParams.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Cheats.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MinigameCamera.h"
#include "games/party/core/PlayerCharacterAnimHandler.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/minigames/bakery/BakeryDashMinigame.h"
#include "games/party/minigames/bakery/BakeryDashParams.h"
#include "games/party/minigames/balloon/BalloonExplosionMinigame.h"
#include "games/party/minigames/balloon/BalloonExplosionParams.h"
#include "games/party/minigames/bumpercups/BumperCupsMinigame.h"
#include "games/party/minigames/bumpercups/BumperCupsParams.h"
#include "games/party/minigames/countreact/CountReact2Minigame.h"
#include "games/party/minigames/countreact/CountReact2Params.h"
#include "games/party/minigames/countreact/CountReactMinigame.h"
#include "games/party/minigames/dive/DiveMinigame.h"
#include "games/party/minigames/dive/DiveParams.h"
#include "games/party/minigames/fishing/FishingMinigame.h"
#include "games/party/minigames/fishing/FishingParams.h"
#include "games/party/minigames/gates/CloseGatesMinigame.h"
#include "games/party/minigames/gates/CloseGatesParams.h"
#include "games/party/minigames/gemroulette/GemRouletteMinigame.h"
#include "games/party/minigames/gemroulette/GemRouletteParams.h"
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "games/party/minigames/kayak/KayakRaceMinigame.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseHazard.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseScenery.h"
#include "games/party/minigames/obstacle/ObstacleCourseStages.h"
#include "games/party/minigames/pizza/PizzaParams.h"
#include "games/party/minigames/rollingballs/RollingBallsMinigame.h"
#include "games/party/minigames/shell/ShellParams.h"
#include "games/party/minigames/shell/ShellTable.h"
#include "games/party/minigames/sledrace/SledRaceMinigame.h"
#include "games/party/minigames/timejump/TimeJumpParams.h"
#include "games/party/minigames/timejump/TimeJumpPlayer.h"
#include "games/party/minigames/toads/TToad.h"
#include "games/party/minigames/zpw/ZPWMinigame.h"
#include "games/party/screens/GuiSetupParams.h"
#include "games/party/utils/BezierPath.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredRecords.h"

namespace QEL {
namespace {

/// Scenes name the game's components under the game's namespaces.
template <class T>
void AddNamed(engine::TypeRegistry& types, const char* space, const char* name) {
    // Add registers the type itself and Alias gives it one more name. Each call of AddNamed
    // repeats the Add, so a further name for the same type takes Alias alone.
    types.Add<T>();
    // The std::string comes first because two character pointers cannot be added. "Gui" and
    // "GuiSetupParams" give a name that ends in Game.Gui.GuiSetupParams; the dots are put in here,
    // so callers pass both parts without a dot at either end.
    types.Alias<T>(std::string("Korvane.QEL.Game.") + space + "." + name);
}

/// The shared path classes, which have no names of their own.
template <class T>
void AddPathType(engine::TypeRegistry& types, const std::string& name) {
    // Each path class gets two names: a short one, such as QEL.Utils.BezierPath, and a long one
    // built in the manner of AddNamed. There is no Add call here, only the aliases.
    types.Alias<T>("QEL.Utils." + name);
    types.Alias<T>("Korvane.QEL.Game.Utils." + name);
}

// Fixes the namespace part to PartyBoard, so that BoardProp gets a name ending in
// PartyBoard.BoardProp and the board's lines in Register cannot differ in that part.
template <class T>
void AddBoardType(engine::TypeRegistry& types, const char* name) {
    AddNamed<T>(types, "PartyBoard", name);
}

/// Of this version, and of far more levels than the game has.
void WriteOversizedSave() {
    constexpr int kOversizedLevels = 10'000'000;
    SaveObject claiming(SaveManager::DATA_VERSION, 0);
    claiming.PrepareToSave();
    // Set after PrepareToSave, so that nothing done there can replace it. The object was built
    // with 0 where WriteForeignSave passes the real number of minigames, so the count claims ten
    // million registers that the constructor was never asked for.
    claiming.numLevelRegisters = kOversizedLevels;
    engine::SaveFile::WriteBinary(SaveManager::SAVE_FILE_NAME, claiming);
}

// Built like a save of this game except for its version, which is one above DATA_VERSION: 4 if
// that were 3. It goes to the game's own save name, not to a separate file, as the oversized one
// does too.
void WriteForeignSave() {
    SaveObject foreign(SaveManager::DATA_VERSION + 1, Global::Shared().TOTAL_MINIGAMES);
    foreign.PrepareToSave();
    engine::SaveFile::WriteBinary(SaveManager::SAVE_FILE_NAME, foreign);
}

}  // namespace

// The order matters in the first part: the profile is a local copy, and each change to it has to
// be made before Pavo::Register receives it. What follows is one entry for each component, grouped
// under a using directive for its namespace.
void Register(engine::TypeRegistry& types) {
    Pavo::Profile profile = QEL::PavoProfile();
    // Only stored here, not called. The lambda captures nothing, so it may outlive this function,
    // and each call makes a new GuiManager that the caller then owns.
    profile.game.makeRouter = [] { return engine::MakeOwned<Gui::GuiManager>(); };
    // Gets the bundle table while the profile is still in this function's hands, so that whatever
    // it sets there is in place when the framework reads the profile on the next line.
    GameBundles::NameCurrent(profile.bundles);
    Pavo::Register(types, profile);
    // The save record is added by type alone; unlike the components that follow, it gets no dotted
    // name here.
    types.Add<SaveObject>();
    // Hands over the two writers as functions without running them, so registration itself writes
    // no save. Both write under the same SAVE_FILE_NAME that is declared here, so the declared
    // name and the written file change together.
    engine::StoredRecords::Declare({.name = std::string(SaveManager::SAVE_FILE_NAME),
                                    .writeForeign = WriteForeignSave,
                                    .writeOversized = WriteOversizedSave});

    using namespace PartyBoard;
    // Each using directive in this function stays in force down to its end, so the namespaces pile
    // up. A class name that occurs in two of them becomes ambiguous in the lines after the second
    // directive and stops the build there, even if the group that uses it has not changed.
    AddNamed<GuiSetupParams>(types, "Gui", "GuiSetupParams");
    AddNamed<Cheats>(types, "Demo", "Cheats");
    // Sits directly under Game, with no namespace part between. AddNamed cannot make such a name,
    // as an empty part would leave two dots in a row, Game..MinigameCamera, so Add and Alias are
    // written out.
    types.Add<MinigameCamera>();
    types.Alias<MinigameCamera>("Korvane.QEL.Game.MinigameCamera");
    types.Add<PlayerCharacterAnimHandler>();
    types.Alias<PlayerCharacterAnimHandler>("Korvane.QEL.Game.PlayerCharacterAnimHandler");
    AddBoardType<BoardProp>(types, "BoardProp");
    AddBoardType<BoardSquareParams>(types, "BoardSquareParams");
    AddBoardType<BoardSquareLineRendererController>(types, "BoardSquareLineRendererController");
    AddBoardType<SurpriseSquareParams>(types, "SurpriseSquareParams");
    AddBoardType<PartyBoardSection>(types, "PartyBoardSection");
    AddBoardType<BoardObstacleGate>(types, "BoardObstacleGate");
    AddBoardType<BoardPropArrows>(types, "BoardPropArrows");
    AddBoardType<SignTeleportSpecialTile>(types, "SignTeleportSpecialTile");
    AddBoardType<PartyBoardParams>(types, "PartyBoardParams");
    AddBoardType<PlayerAvatar>(types, "PlayerAvatar");
    AddBoardType<BoardCamera>(types, "BoardCamera");
    AddBoardType<BigTechCapsule>(types, "BigTechCapsule");
    AddBoardType<PartyBoardMinigameRoulette>(types, "PartyBoardMinigameRoulette");
    AddBoardType<BoardBezierPathObject>(types, "BoardBezierPathObject");
    AddBoardType<BoardBezierRoute>(types, "BoardBezierRoute");

    using namespace TimeJump;
    AddNamed<TimeJumpParams>(types, "TimeJump", "TimeJumpParams");
    AddNamed<TimeJumpAIParams>(types, "TimeJump", "TimeJumpAIParams");
    AddNamed<TimeJumpPlayer>(types, "TimeJump", "TimeJumpPlayer");
    AddNamed<TimeJumpHazardTrigger>(types, "TimeJump", "TimeJumpHazardTrigger");
    // Differs from the entry before it only by the AI in the middle. A swap of the two strings
    // would still compile and would give each class the other's name.
    AddNamed<TimeJumpAIHazardTrigger>(types, "TimeJump", "TimeJumpAIHazardTrigger");

    using namespace Balloon;
    // The text says BalloonExplosion while the C++ namespace is Balloon. The two are independent:
    // renaming the C++ namespace leaves scenes alone, but changing the text changes the name that
    // they look up.
    AddNamed<BalloonExplosionParams>(types, "BalloonExplosion", "BalloonExplosionParams");
    AddNamed<BalloonExplosionAIParams>(types, "BalloonExplosion", "BalloonExplosionAIParams");
    AddNamed<BalloonExplosionPlayer>(types, "BalloonExplosion", "BalloonExplosionPlayer");

    using namespace Shell;
    AddNamed<ShellParams>(types, "Shell", "ShellParams");
    AddNamed<ShellAIParams>(types, "Shell", "ShellAIParams");
    AddNamed<ShellElement>(types, "Shell", "ShellElement");
    AddNamed<ShellToken>(types, "Shell", "ShellToken");
    AddNamed<ShellAvatar>(types, "Shell", "ShellAvatar");

    using namespace CountReact;
    // One C++ namespace serves two groups of names here: the classes with a 2 go under CountReact2
    // and the others under CountReact. The digit therefore has to agree in the class, the
    // namespace part and the name.
    AddNamed<CountReact2Params>(types, "CountReact2", "CountReact2Params");
    AddNamed<CountReact2AIParams>(types, "CountReact2", "CountReact2AIParams");
    AddNamed<CountReact2Avatar>(types, "CountReact2", "CountReact2Avatar");
    AddNamed<CountReactParams>(types, "CountReact", "CountReactParams");
    AddNamed<CountReactAIParams>(types, "CountReact", "CountReactAIParams");
    AddNamed<CountReactAvatar>(types, "CountReact", "CountReactAvatar");

    using namespace SledRace;
    AddNamed<SledRaceParams>(types, "SledRace", "SledRaceParams");
    AddNamed<SledRaceAIParams>(types, "SledRace", "SledRaceAIParams");
    AddNamed<SledRaceTeam>(types, "SledRace", "SledRaceTeam");
    AddNamed<SledRaceHazard>(types, "SledRace", "SledRaceHazard");
    AddNamed<SledRaceTurbo>(types, "SledRace", "SledRaceTurbo");
    AddNamed<SledRaceOutOfBounds>(types, "SledRace", "SledRaceOutOfBounds");
    AddNamed<SledRaceGoal>(types, "SledRace", "SledRaceGoal");
    // This name has no Race in it, unlike the others of its group, so names cannot be derived from
    // the namespace part by rule.
    AddNamed<SledCamera>(types, "SledRace", "SledCamera");

    using namespace Toads;
    // The namespace part may itself hold a dot: the result ends in Game.Toads.Toads.TToad. The
    // doubled word is part of the name and both halves are needed for a match.
    AddNamed<TToad>(types, "Toads.Toads", "TToad");
    AddNamed<TSeekerToad>(types, "Toads.Toads", "TSeekerToad");
    AddNamed<TDelayedSeekerToad>(types, "Toads.Toads", "TDelayedSeekerToad");
    AddNamed<TSeekerAndBackToad>(types, "Toads.Toads", "TSeekerAndBackToad");
    AddNamed<TWandererToad>(types, "Toads.Toads", "TWandererToad");

    using namespace BumperCups;
    AddNamed<BumperCupsParams>(types, "BumperCups", "BumperCupsParams");
    AddNamed<BumperCupsAIParams>(types, "BumperCups", "BumperCupsAIParams");
    AddNamed<BumperCupsPlayer>(types, "BumperCups", "BumperCupsPlayer");
    AddNamed<BumperCupBigFlowers>(types, "BumperCups", "BumperCupBigFlowers");
    AddNamed<BumperCupsTriggerBounds>(types, "BumperCups", "BumperCupsTriggerBounds");

    using namespace GemRoulette;
    AddNamed<GemRouletteParams>(types, "GemRoulette", "GemRouletteParams");
    AddNamed<GemRouletteAIParams>(types, "GemRoulette", "GemRouletteAIParams");
    // Cannon, BouncyObject and Coin carry no prefix of their minigame. Such general names are the
    // likeliest to clash with a class of another namespace opened in this function.
    AddNamed<Cannon>(types, "GemRoulette", "Cannon");
    AddNamed<BouncyObject>(types, "GemRoulette", "BouncyObject");
    AddNamed<Coin>(types, "GemRoulette", "Coin");

    using namespace Gates;
    AddNamed<CloseGatesParams>(types, "CloseGates", "CloseGatesParams");
    // Written Ai here and in ZPWAiParams, but AI in the other groups. The strings follow the class
    // names letter for letter, so the case is not to be evened out on one side alone.
    AddNamed<CloseGatesAiParams>(types, "CloseGates", "CloseGatesAiParams");
    AddNamed<CloseGatesElement>(types, "CloseGates", "CloseGatesElement");
    AddNamed<PlayerGate>(types, "CloseGates", "PlayerGate");
    AddNamed<CloseGatesRepeal>(types, "CloseGates", "CloseGatesRepeal");

    using namespace Fishing;
    AddNamed<FishingParams>(types, "Fishing", "FishingParams");
    AddNamed<FishingAIParams>(types, "Fishing", "FishingAIParams");
    AddNamed<FishingPlayer>(types, "Fishing", "FishingPlayer");
    AddNamed<FishingFish>(types, "Fishing", "FishingFish");
    AddNamed<FishingSilhouette>(types, "Fishing", "FishingSilhouette");
    AddNamed<FishingFishAnimHandler>(types, "Fishing", "FishingFishAnimHandler");

    using namespace Bakery;
    // The classes come from the namespace Bakery, but their names go under BakeryDash.
    AddNamed<BakeryDashParams>(types, "BakeryDash", "BakeryDashParams");
    AddNamed<BakeryDashAIParams>(types, "BakeryDash", "BakeryDashAIParams");
    AddNamed<BakeryDashIngredient>(types, "BakeryDash", "BakeryDashIngredient");
    AddNamed<BakeryDashMachine>(types, "BakeryDash", "BakeryDashMachine");
    AddNamed<BakeryDashPlayer>(types, "BakeryDash", "BakeryDashPlayer");
    AddNamed<BakeryDashIngredientTrigger>(types, "BakeryDash", "BakeryDashIngredientTrigger");

    using namespace Dive;
    AddNamed<DiveParams>(types, "Dive", "DiveParams");
    AddNamed<DiveAIParams>(types, "Dive", "DiveAIParams");
    AddNamed<DiveMovementElement>(types, "Dive", "DiveMovementElement");
    AddNamed<DiveEnvElement>(types, "Dive", "DiveEnvElement");
    AddNamed<DiveHazard>(types, "Dive", "DiveHazard");
    AddNamed<DiveGoal>(types, "Dive", "DiveGoal");
    AddNamed<DiveShark>(types, "Dive", "DiveShark");
    AddNamed<DivePlayer>(types, "Dive", "DivePlayer");
    AddNamed<DiveAIHazardTrigger>(types, "Dive", "DiveAIHazardTrigger");

    using namespace Kayak;
    // KayakParams lacks the Race that KayakRaceAIParams has, though both go under KayakRace.
    AddNamed<KayakParams>(types, "KayakRace", "KayakParams");
    AddNamed<KayakRaceAIParams>(types, "KayakRace", "KayakRaceAIParams");
    AddNamed<KayakPlayer>(types, "KayakRace", "KayakPlayer");
    AddNamed<KayakCamera>(types, "KayakRace", "KayakCamera");
    AddNamed<KayakEnvElement>(types, "KayakRace", "KayakEnvElement");
    AddNamed<KayakGoal>(types, "KayakRace", "KayakGoal");

    using namespace GemsHop;
    // The namespace GemsHop is registered under the longer LightingGemsHop. One class of the
    // group, LightingGemsHopLightning, holds both Lighting and Lightning, so these strings are
    // best copied, not typed.
    AddNamed<LightingGemsHopParams>(types, "LightingGemsHop", "LightingGemsHopParams");
    AddNamed<LightingGemsHopAIParams>(types, "LightingGemsHop", "LightingGemsHopAIParams");
    AddNamed<LightingGemsHopPlatformGridGenerator>(types, "LightingGemsHop", "LightingGemsHopPlatformGridGenerator");
    AddNamed<LightingGemsHopPlatformGrid>(types, "LightingGemsHop", "LightingGemsHopPlatformGrid");
    AddNamed<LightingGemsHopGem>(types, "LightingGemsHop", "LightingGemsHopGem");
    AddNamed<LightingGemsHopLightning>(types, "LightingGemsHop", "LightingGemsHopLightning");
    AddNamed<LightingGemsHopPlayer>(types, "LightingGemsHop", "LightingGemsHopPlayer");

    using namespace Moonstruck;
    AddNamed<MoonstruckParams>(types, "Moonstruck", "MoonstruckParams");
    AddNamed<MoonstruckAIParams>(types, "Moonstruck", "MoonstruckAIParams");
    AddNamed<MoonstruckPlayer>(types, "Moonstruck", "MoonstruckPlayer");
    AddNamed<MoonstruckGiantGem>(types, "Moonstruck", "MoonstruckGiantGem");
    AddNamed<MoonstruckGem>(types, "Moonstruck", "MoonstruckGem");
    // This class and MoonstruckPieceOfMoonStone are two separate types with nearly the same words
    // in their names; each needs its own entry.
    AddNamed<MoonstruckMoonStonePiece>(types, "Moonstruck", "MoonstruckMoonStonePiece");
    AddNamed<MoonstruckPieceOfMoonStone>(types, "Moonstruck", "MoonstruckPieceOfMoonStone");
    AddNamed<MoonstruckTeleportBeam>(types, "Moonstruck", "MoonstruckTeleportBeam");

    using namespace Pizza;
    AddNamed<PizzaParams>(types, "Pizza", "PizzaParams");
    AddNamed<PizzaAIParams>(types, "Pizza", "PizzaAIParams");

    using namespace ObstacleCourse;
    AddNamed<ObstacleCourseParams>(types, "ObstacleCourse", "ObstacleCourseParams");
    AddNamed<ObstacleCourseAIParams>(types, "ObstacleCourse", "ObstacleCourseAIParams");
    AddNamed<ObstacleCoursePlayer>(types, "ObstacleCourse", "ObstacleCoursePlayer");
    AddNamed<ObstacleCourseSegment>(types, "ObstacleCourse", "ObstacleCourseSegment");
    AddNamed<ObstacleCourseHazard>(types, "ObstacleCourse", "ObstacleCourseHazard");
    AddNamed<ObstacleCourseGoal>(types, "ObstacleCourse", "ObstacleCourseGoal");
    // Four path object classes are registered in this function: the board's, this one, that of ZPW
    // and the shared BezierPathObject. Each is a type of its own with its own name, so none stands
    // in for another.
    AddNamed<ObstacleCourseBezierPathObject>(types, "ObstacleCourse", "ObstacleCourseBezierPathObject");
    AddNamed<ObstacleCourseCamera>(types, "ObstacleCourse", "ObstacleCourseCamera");
    AddNamed<ObstacleCourseMicrogameParams>(types, "ObstacleCourse", "ObstacleCourseMicrogameParams");
    AddNamed<ObstacleCourseSlot>(types, "ObstacleCourse", "ObstacleCourseSlot");
    AddNamed<ObstacleCoursePlatform>(types, "ObstacleCourse", "ObstacleCoursePlatform");
    AddNamed<ObstacleCourseTrigger>(types, "ObstacleCourse", "ObstacleCourseTrigger");
    using namespace ZPW;
    AddNamed<ZPWParams>(types, "ZPW", "ZPWParams");
    AddNamed<ZPWAiParams>(types, "ZPW", "ZPWAiParams");
    AddNamed<ZPWPlayer>(types, "ZPW", "ZPWPlayer");
    AddNamed<ZPWBezierPathObject>(types, "ZPW", "ZPWBezierPathObject");
    AddNamed<ZPWGoal>(types, "ZPW", "ZPWGoal");
    AddNamed<ZPWSpeedHazard>(types, "ZPW", "ZPWSpeedHazard");
    AddNamed<ZPWTurboPad>(types, "ZPW", "ZPWTurboPad");

    using namespace RollingBalls;
    // A component added to a minigame needs two things in this file: its header among the
    // includes, and an entry in its group that gives the class and its name.
    AddNamed<RollingBallsParams>(types, "RollingBalls", "RollingBallsParams");
    AddNamed<RollingBallsAIParams>(types, "RollingBalls", "RollingBallsAIParams");
    AddNamed<RollingBallsPlayer>(types, "RollingBalls", "RollingBallsPlayer");
    AddNamed<RollingBallsStunner>(types, "RollingBalls", "RollingBallsStunner");
    AddNamed<RollingBallsAggregatorScore>(types, "RollingBalls", "RollingBallsAggregatorScore");
    AddNamed<RollingBallsHazardTrigger>(types, "RollingBalls", "RollingBallsHazardTrigger");
    AddNamed<RollingBallsBall>(types, "RollingBalls", "RollingBallsBall");
    AddNamed<RollingBallsBallShooter>(types, "RollingBalls", "RollingBallsBallShooter");

    using namespace Utils;
    // The shared path classes go through AddPathType, so each of these six lines makes two names
    // and no Add. CubicBezierCurve, for one, can be found as QEL.Utils.CubicBezierCurve and under
    // the long prefix.
    AddPathType<CubicBezierCurve>(types, "CubicBezierCurve");
    AddPathType<BezierSpline2>(types, "BezierSpline2");
    AddPathType<BezierPath>(types, "BezierPath");
    AddPathType<BezierPathObject>(types, "BezierPathObject");
    AddPathType<BezierSplineStep>(types, "BezierSplineStep");
    AddPathType<BezierLineController>(types, "BezierLineController");
}

}  // namespace QEL
