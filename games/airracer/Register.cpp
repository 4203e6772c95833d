/*
 * Connects the racer to the engine at start-up by declaring its saved setting and handing its
 * types to the registry. Control runs straight through one function: first the stored record, with
 * two writers that put awkward values under the progress key, then one registration call per
 * feature, from the shell and audio to the race and its scenery. Types are passed as template
 * arguments, so a new one needs both its header included above and its name in one of these lists.
 * The classes themselves hold the behaviour; nothing here creates an instance of them.
 */
#include "games/airracer/Register.h"

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/audio/SoundTriggers.h"
#include "games/airracer/customizer/CustomizerController.h"
#include "games/airracer/customizer/CustomizerManager.h"
#include "games/airracer/customizer/PartSelectorController.h"
#include "games/airracer/customizer/ShipConfigController.h"
#include "games/airracer/customizer/ShipSlider.h"
#include "games/airracer/menus/CharacterSelect.h"
#include "games/airracer/menus/DialogMessageController.h"
#include "games/airracer/menus/Help.h"
#include "games/airracer/menus/LevelSelectManager.h"
#include "games/airracer/menus/Listings.h"
#include "games/airracer/race/Cameras.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/RaceVO.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/race/StartingGate.h"
#include "games/airracer/race/course/Course.h"
#include "games/airracer/race/course/LevelGenerator.h"
#include "games/airracer/race/course/Obstacles.h"
#include "games/airracer/race/flight/Opponent.h"
#include "games/airracer/race/flight/Player.h"
#include "games/airracer/race/flight/ShipEffects.h"
#include "games/airracer/race/flight/ShipSettings.h"
#include "games/airracer/race/hud/Joystick.h"
#include "games/airracer/race/hud/Meters.h"
#include "games/airracer/race/hud/PauseOverlayController.h"
#include "games/airracer/race/hud/RaceUI.h"
#include "games/airracer/race/scenery/AnimatorControls.h"
#include "games/airracer/race/scenery/LighteningScript.h"
#include "games/airracer/race/scenery/Motions.h"
#include "games/airracer/results/EndRaceLoseUIController.h"
#include "games/airracer/results/EndRaceWinUIController.h"
#include "games/airracer/results/WinPanels.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/Roster.h"
#include "games/airracer/shell/SceneController.h"
#include "games/airracer/ships/CindrelModelController.h"
#include "games/airracer/ships/Skins.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

// Expects a live registry and changes it in place. The stored record is described by its kind, its
// key and two captureless lambdas, which write only when they are called, so declaring the record
// leaves the player's saved progress as it was.
void TQVarlowRacer::Register(engine::TypeRegistry& types) {
    // Every version that content names is above -1.
    engine::StoredRecords::Declare(
        {.kind = engine::StoredRecord::Kind::Setting,
         .name = PlayerProgress::kKey,
         .writeForeign =
             [] { engine::StoredSettings::SetString(PlayerProgress::kKey, R"({"version":-1,"playAs":"dorv"})"); },
         .writeOversized =
             [] {
                 // The version here is an accepted one, so the part number is what is out of
                 // range. If 100000 reaches Progress().wing, CustomizerManager::OnStart clamps it
                 // to kLastPart before using it as a choice.
                 engine::StoredSettings::SetString(PlayerProgress::kKey,
                                                   R"({"version":1,"playAs":"dorv","wing":100000})");
             }});
    // The customizer depends on this group: it reads and writes the player's progress, and leaves
    // the chosen ship's stats on GameManager.
    types.Add<UnlockItem, PlayerData, OpponentData, RaceData, CupData, RosterData, PlayerProgress, GameManager,
              GameManagerCreator, LandingController>();
    // Registered under an explicit, qualified string instead of through Add, so renaming the class
    // does not change this name, and editing the string does.
    types.Alias<LoadSceneButton>("TQVarlowRacer.LoadSceneButton");
    // AudioManager, the bridge and AudioPlayback derive from shared Common classes of the same
    // names. The racer's own subclasses are registered here, and their Describe functions name the
    // shared class as base.
    types.Add<AudioManager, AudioManagerBridgeController, AudioPlayback, LobbyMusic, MuteToggleController>();
    types.Add<CharacterSelectManager, CharacterPanelController, CharacterToggle, RaceListingController,
              CupListingController, LevelSelectManager, DialogMessageController, HelpButtonController,
              HelpOverlayController, TrashProgressController, DebuggerButton>();
    // CustomizerManager looks for CindrelModelController and Skin_Toggle on its own object, so the
    // two groups have to be registered together for the customizer to work.
    types.Add<CindrelModelController, RemoveUnneededParts, EnginePlaceholder, CindrelPartSkinController,
              QFinPartSkinController, Skin_Toggle>();
    // The two ships have separate managers, CustomizerManager and QFinCustomizerManager, and
    // CustomizerController holds a reference to each.
    types.Add<CustomizerController, CustomizerManager, QFinCustomizerManager, PartSelectorController, PartsController,
              ShipSlider, ShipConfigController, ConfigShield>();
    types.Add<EndRaceWinUIController, EndRaceUIController, EndRaceCupWonController, EndRaceSingleRaceWonController,
              EndRaceLoseUIController>();
    types.Add<RaceManager, StartingGate, CameraSpin, RingController, RingManager, GateCollider, RaceVO, FollowCam,
              SmoothFollow3D, CameraController, KillAnimator>();
    types.Add<Player, ShipSettings, ShipSettingsUI, PlayerConfig, PlayerEngineEffect, ShakeTransform, DamageEffect,
              PlayerEngineSound, TargetRingManager, Opponent>();
    types.Add<Joystick, VariableJoystick, PauseOverlayController, HoldThumbCallout, RaceUI, RaceTimer, CourseMeter,
              AltitudeMeter, PlayerIncomingRingController>();
    types.Add<EnvironmentController, SpeedBoostController, ShieldPickupController, LimitPowerups, HideOnStart,
              PathGenerator, LevelGenerator, LevelSegment, RandomPathGenerator, LevelDesignController,
              ObstacleLevelManager, ObstacleRandomNumber, ObstacleOffset, LevelManager, RotatingObsticle,
              RotatingObsticleDirectionFlip>();
    types.Add<LighteningScript, Water_Effect, BobbleHover, RotationHover, Billboard, DisableAllAnimators,
              DisableAnimator, StartAnimatorAtRandomFrame>();
}
