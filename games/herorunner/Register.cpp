/*
 * Enters the game's classes in the engine's type registry, in one function that runs straight
 * through. It first lets the VYK framework add its own types, then adds the game's in groups, and
 * last has ProgressionManager declare its records. The classes come in as template arguments, so
 * their declarations have to reach this code through the includes. What a class shows of itself
 * stands with the class, as in LevelData::Describe; here it is only named.
 */
#include "games/herorunner/Register.h"

#include "frameworks/vyk/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/app/LauncherLoader.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/Projectiles.h"
#include "games/herorunner/boss/WebLine.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/effects/AudioManagerBehaviour.h"
#include "games/herorunner/effects/CurveAnimators.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/effects/Glow.h"
#include "games/herorunner/effects/LineEffects.h"
#include "games/herorunner/effects/Oscillator.h"
#include "games/herorunner/effects/Ropes.h"
#include "games/herorunner/effects/SceneUtilities.h"
#include "games/herorunner/effects/Shakers.h"
#include "games/herorunner/effects/SimpleMovers.h"
#include "games/herorunner/effects/WebWrapMaterials.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/gameplay/Objectives.h"
#include "games/herorunner/gameplay/SinSpawner.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMagnet.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/level/RoomObject.h"
#include "games/herorunner/map/LevelSelector.h"
#include "games/herorunner/tutorial/TutorialTrigger.h"
#include "games/herorunner/ui/CharacterSelectorWindow.h"
#include "games/herorunner/ui/HudWindow.h"
#include "games/herorunner/ui/IntroWindow.h"
#include "games/herorunner/ui/LoadingWindow.h"
#include "games/herorunner/ui/Popups.h"
#include "games/herorunner/ui/ResultWindows.h"
#include "games/herorunner/ui/TitleWindow.h"
#include "games/herorunner/ui/TutorialWindow.h"

// The Kestro:: before the name puts the body inside that namespace, so the game's types are named
// without a prefix. A type stands in one call only, and a new class needs both its include above
// and a place in one of these lists.
void Kestro::Register(engine::TypeRegistry& types) {
    // Runs before the game's own types, some of which build on the framework: ApplicationManager,
    // for one, derives from VYK::Singleton.
    VYK::Register(types);
    types.Add<ApplicationManager, GameData, LevelData, ProgressionManager>();
    types.Add<Room, RoomObject, Collectible, ShaderSetter>();
    types.Add<LauncherLoader, TitleWindow, LoadingWindow, CharacterSelectorWindow, IntroWindow, GameplayManager>();
    types.Add<GameCutscene, AudioManagerBehaviour, KestroTag, Rope, RopeBridge>();
    types.Add<CustomGlowObj, CustomGlowRenderer, PostProcess, ResultWindow, TryAgainPopup>();
    // ObjectiveData is the type that LevelData::objectives refers to; the data types of the single
    // objectives are added further down.
    types.Add<ObjectiveData, LevelNodeTrail, LevelSelectorNode, LevelSelectorWindow>();
    types.Add<PausePopup, CountdownPopup, TutorialBeginningPopup, ConfirmationPopup, MessagePopup>();
    types.Add<LineAnimatorSimple, LineRendererCutscene, Utility_LineRenderer_Wrap, DrawHelix,
              UtilityBallMaterialManager>();
    types.Add<AnimUtil_Position, AnimUtil_Scale, AnimUtil_Scale_Loop, AnimUtil_MaterialColorGradient, Oscillator>();
    types.Add<FunctionShake, FunctionPopIn, AddRotation, CameraTurntable, MoveToHudElement>();
    types.Add<VFX_Utility_MoveTowardsObject, DestroyOnTimer>();
    types.Add<AnimCaller, ObjectsVisibility, ShadowProjectionManager, UtilityLockYTransform, UtilityLookAtCam>();
    types.Add<VFXTestObjectSpawner, TagLayerSetter, DisableFrustrumCulling, Stay>();
    // The Player:: qualifier tells the class Player::Kestro from the namespace Kestro that
    // encloses this function.
    types.Add<LevelManager, Player::Kestro, Player::KestroData, Player::KestroMovement, Player::KestroAnimation>();
    types.Add<Player::KestroHealth, Player::KestroWebSling, Player::KestroMagnet, Player::IgnoreJumpVoCollider>();
    types.Add<InputsManager, InputTrail, AdjustedDragTreshold, KestroCamera, KestroCameraData, KestroHudCamera>();
    types.Add<Destructible, Obstacle, InputBlockerTrigger, MaterialSwapper, CollisionNotifier, FunctionCaller,
              UtilityMoveTowardsObject>();
    types.Add<Zaptor, ZaptorData, ZaptorProjectile, KestroProjectile, ZaptorTrailHelperScript, ZaptorzorberTrigger>();
    types.Add<FinalBlowMeter, EndRoomSequence, CutsceneAnchor, CurvedLinePoint, CurvedLineRenderer, WebSling>();
    types.Add<HudWindow, HudFade, CoinHud, TutorialWindow, ObjectiveSystem>();
    // These five data types match, name for name, the five objective types in the next call, so a
    // new kind of objective belongs in both lists.
    types.Add<CanistersObjectiveData, CoinsObjectiveData, ZaptorZorbersObjectiveData, ReachTheLineObjectiveData,
              ExampleObjectiveData>();
    types.Add<CanistersObjective, CoinsObjective, ZaptorZorbersObjective, ReachTheLineObjective, ExampleObjective>();
    types.Add<TutorialTrigger, ObstacleTutorialTrigger, SinSpawner, CutsceneWebWrapMaterialManager,
              UtilityPlayableDirectorController>();
    // Adds no type, and needs no ProgressionManager object, being a static call.
    // ApplicationManager::OnCreate makes the same call, so the declaration has to bear being
    // repeated.
    ProgressionManager::DeclareRecords();
}
