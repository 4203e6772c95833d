/*
 * Feeds the game's types to the registry that the caller passes in, after two static declarations
 * that take no registry. The types travel purely as template arguments of chained `Add` calls, so
 * the list is fixed when the code is built, and every type named must be declared by one of the
 * headers included here. Control runs straight down once: stored progress, stored team, then the
 * groups from the first `Add` to the last. No branch leaves a group out, and the function keeps no
 * state of its own between calls.
 */
#include "games/lanedefence/Register.h"

#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "games/lanedefence/animation/AnimationController.h"
#include "games/lanedefence/animation/DirectionalAnimationMap.h"
#include "games/lanedefence/app/AssetLoader.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/app/UILoadingBar.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/MovingTiles.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/cutscenes/Cutscenes.h"
#include "games/lanedefence/effects/CurveAnimators.h"
#include "games/lanedefence/effects/SmallBehaviours.h"
#include "games/lanedefence/effects/SortingLayers.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyStates.h"
#include "games/lanedefence/enemies/EnemyStatus.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/enemies/EnemyThrower.h"
#include "games/lanedefence/heroes/AttackSystem.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterAttack.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "games/lanedefence/heroes/CharacterProjectile.h"
#include "games/lanedefence/heroes/CharacterShadow.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/heroes/HeroWidgets.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/levels/LevelContainer.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/levels/LevelType.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/map/RegionLock.h"
#include "games/lanedefence/map/ScrollHandler.h"
#include "games/lanedefence/map/SplineDecorator.h"
#include "games/lanedefence/powerups/PowerUps.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/score/FrenzySystem.h"
#include "games/lanedefence/score/ScorePopOut.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/screens/MenuScreens.h"
#include "games/lanedefence/screens/PostGameWidgets.h"
#include "games/lanedefence/screens/UIHealthTracker.h"
#include "games/lanedefence/screens/UIScreen.h"
#include "games/lanedefence/selection/CharacterSelection.h"
#include "games/lanedefence/session/CameraController.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionController.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "games/lanedefence/session/Timer.h"
#include "games/lanedefence/skills/PassiveSkills.h"
#include "games/lanedefence/skills/SkillData.h"
#include "games/lanedefence/skills/SkillNotification.h"
#include "games/lanedefence/skills/SpecialSkills.h"
#include "games/lanedefence/skills/SpecialVisuals.h"
#include "games/lanedefence/skills/ThrowEffect.h"
#include "games/lanedefence/skills/TimedEffects.h"
#include "games/lanedefence/spawning/EnemyRandomSpawner.h"
#include "games/lanedefence/spawning/SpawnScheduleSystem.h"
#include "games/lanedefence/tutorials/Lessons.h"
#include "games/lanedefence/tutorials/Tutorials.h"
#include "games/lanedefence/ui/UICardLayout.h"

namespace Wobbletons {

// Works on the caller's registry by reference and keeps no pointer to it afterwards. Nothing is
// returned, so a caller learns of no failure through a result; were a step to throw, the steps
// before it would already have been carried out. There is no record of an earlier run either: a
// second call repeats both declarations and the whole chain on whichever registry it is given. To
// bring in a new component, include its header above and name the class in one of the groups.
void Register(engine::TypeRegistry& types) {
    // A separate statement ahead of the chain, so it has finished before the first type is added;
    // keep it there, as code that runs during the adding may then count on it. It is not handed
    // `types`, and `StoredProgress` stands in none of the groups below, which makes this line its
    // sole mention in the function. Taking the line out would therefore still build and still add
    // every type, with no error here to show that the declaration had gone.
    StoredProgress::Declare();
    // `CharacterLoadoutData` takes part twice: here through a static call that needs no object,
    // and further down as a type in the group that starts with `CharacterLoadout`. The two are
    // independent as far as this function goes, so neither stands in for the other, and removing
    // the class means removing both mentions. Like the call before it, this one completes before
    // any group is added.
    CharacterLoadoutData::DeclareStoredTeam();
    // One expression up to the final semicolon: each `Add` is called on what the previous one
    // returned, so the groups are taken in from top to bottom, and a statement cannot be put
    // between them without ending the chain. Value structs are left out even when they have a
    // `Describe`: `AnimationParameterTrigger` is listed, but the `AnimatorParameter` entries it
    // holds are not, and `DirectionalAnimationMap` is listed without its `ClipDirectionalMap`. A
    // behaviour with no fields is still listed, as `AttackAnimationBehaviour` is with its empty
    // `Describe`.
    types
        .Add<GameController, AssetBundleSceneLoader, GameLoader, GameData, UILoadingBar, LoadingCharacterShowcase,
             LoadingEffect>()
        .Add<AssetList, AssetLoader, FirstLoader, FirstPlay, SplashScreen>()
        .Add<GameSession, GameSessionSetup, GameSessionTest, GameSessionController, Timer, TimedEvent>()
        .Add<CameraController, CameraResolution>()
        .Add<LevelData, LevelSet, LevelContainer, CharacterData, CharacterList, EnemyData, EnemyList>()
        .Add<Lane, TileActor, LaneSystem, EnemyActor, EnemyKnockback, EnemyAttack, EnemyThrower, EnemySystem>()
        .Add<EnemyFrozen, EnemySlow, EnemyLassoed, EnemyShadow, EnemyPostGameKill>()
        .Add<TileEffectHandler, SlideTileEffect, TileShake, TileSetController, TileSet, LevelType, LevelTypeList,
             LevelDesignSystem, LaneEffects>()
        .Add<AttackAnimationBehaviour, AnimationClipEndBehaviour, AnimationParameterTrigger, AnimationHolder>()
        .Add<AnimationController, DirectionalAnimationMap>()
        .Add<InputController, SwipeInputReceiver, KeyboardInputReceiver, ButtonInputReceiver, TapInputReceiver>()
        .Add<CharacterSystem, CharacterActor, CharacterShadow, CharacterProjectile, UICharacterPortrait,
             KnockbackSystem>()
        .Add<AttackSystem, CharacterAttack>()
        .Add<SpawnScheduleSystem, EnemyRandomSpawner, ScoreSystem, FrenzySystem, FrenzyMeter, ScorePopOut,
             PostGameSystem>()
        .Add<UIStarsController, PostGameScore, PostGameEnemyKillCount, UIPostGameLabelController,
             UIPostGameCharacterSelectionController, UINextLevelButton>()
        .Add<UIGameSessionScreenController, UIMainGameScreen, UIPauseGameScreen, UIPostGameScreen,
             UIGameSceneChangerButton, UIClearCacheButton, UIHealthTracker>()
        .Add<UICheatButton, CheatMarker, DeleteOnRun, UIVersion>()
        .Add<UIMenuScreenController, UIMenuStateButton, UITitleScreen, UISagaMap, UIRevealableImage, UIButtonToggle,
             UILabelNumber, UICharacterInfoScreen, UICharacterSelection>()
        .Add<CharacterLoadout, CharacterLoadoutData, CharacterSelection, UICharacterCard, UICharacterSelectProgress,
             UICurrentSelectedCharacter>()
        .Add<UICharacterLoadout, UICharacterInfo, UICharacterIconList, UICharacterIconSmall, UICharacter>()
        .Add<SkillSpecialPimsyIceBlock, SkillSpecialRakkleMegaStomp, SkillSpecialZandroGeniusAttack>()
        .Add<SkillEffectHatTrick, SkillSpecialHobbertHatTrick>()
        .Add<SkillEffectSonicBlast, SkillEffectMegaStomp, SkillAnimationDuration, SkillParticleRange,
             PowerUpEffectTeamUp>()
        .Add<ThrowEffect, TimeFreezeSequencePlayer, SkillSpecialOrlaineLassoDance>()
        .Add<TimedEffect, SlowEffect, FreezeEffect>()
        .Add<PassiveSkillSystem, SkillPassiveTamselHearingAid, SkillEffectHearingAidNotification,
             SkillPassiveHobbertNoodleCage, SkillPassiveRakkleDrumBeats, SkillEffectDrumBeat>()
        .Add<SkillPassivePimsyIceMines, SkillEffectIceMine, SkillPassiveFabulousFans>()
        .Add<Tutorial, TutorialHandController, AttackTutorial, SagaMapTutorial, FrenzyTutorial>()
        .Add<LegacyAttackTutorial, CharacterSelectTutorial, CharacterChangeTutorial, SkillTutorial, SkillPart2Tutorial,
             PowerupTutorial>()
        .Add<BasicVFXPlayer, DirectionalVFXPlayer, TargetVFXPlayer, VFXController, TimelineVFXPlayer,
             TimelineDirectionalVFXPlayer>()
        .Add<FadeController, RotateController, ScaleController, ScaleTarget, DestroyThis>()
        .Add<AutoUpdateSortingLayer, AutoFloat, AutoRotate, ActivateTarget, DeactivateTarget, TriggerObjectCreate,
             RandomizeObjectChildren>()
        .Add<RendererSortingLayer, ParticleSystemSortingLayer, CanvasSortingLayer>()
        .Add<ParticleAttractor, AttractorActivation, ParticleAttractorTest, FloatingTileEffect, FallingTileEffect,
             UICardLayout, UICardElement>()
        .Add<SkillData, SkillLevelCheck, UISkillNotification, PlayableSequence, SkillSpecialTamselSonicBlast,
             SpecialSkillSystem, UISpecialCooldown>()
        .Add<Attribute::AttributeBase, Attribute::AttributeModifier, Attribute::AttributeSystem,
             Attribute::AttributeTest>()
        .Add<AudioClipVariation, AudioClipVariationPlayer, ParticleAudioPlayer, SceneAudioPlayer, UIAudioButton>()
        .Add<PowerUpData, PowerUpEffect, PowerUpSystem, PowerUpHealthUp, PowerUpShield, PowerUpSparkleBomb>()
        .Add<LevelMarker, LevelMarkerController, LevelPointerSelector, LevelSelectController, SagaMapController>()
        .Add<ScrollHandler, RegionLockSpriteOverlayEffect, RegionLockParticleEffect, UILevelLabel, SplineDecorator>()
        .Add<CutsceneController, IntroCutscene, EndingCutsceneController, CutsceneChecker, UIIntroCutscene>();
}

}  // namespace Wobbletons
