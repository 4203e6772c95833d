/*
 * Fills the type registry with the playset's components and data types, and connects the shell's
 * splash to the brand carousel. The shell's own types go in first, then the playset's in groups.
 * Most groups pass through one helper that pairs each class with a scene name by its position,
 * while a few types are added plainly or given a bare name by hand. The hook set at the end writes
 * 0 through the reference that IPSelect::IP_Index returns, the same value a fresh carousel state
 * starts with.
 */
#include "games/playset/Register.h"

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/app/App.h"
#include "games/playset/brands/IPSelect.h"
#include "games/playset/characters/AnimationToPlay.h"
#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterClothingSwapper.h"
#include "games/playset/characters/CharacterCulling.h"
#include "games/playset/characters/CharacterObjectResponses.h"
#include "games/playset/characters/CharacterPartVisibility.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/characters/CharacterSavedPropSwapper.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/characters/CharacterV1.h"
#include "games/playset/characters/HeldEvents.h"
#include "games/playset/dressing/DressingRoom.h"
#include "games/playset/dressing/DressingRoomMenus.h"
#include "games/playset/events/AnimationEvents.h"
#include "games/playset/events/CycleTap.h"
#include "games/playset/events/DefaultTapTween.h"
#include "games/playset/events/FerritEvent.h"
#include "games/playset/events/ParticleSystemToggleOnTap.h"
#include "games/playset/events/RandomizePositionFerritEvent.h"
#include "games/playset/events/SpriteStateEvent.h"
#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/events/TimedEvents.h"
#include "games/playset/events/UniqueAudioEvents.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/input/TapInvokeEvent.h"
#include "games/playset/movement/CS_TransformMovable.h"
#include "games/playset/movement/GenericHoverCallbacks.h"
#include "games/playset/movement/GenericPlayHoverEvents.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/MovableVisualSpriteStates.h"
#include "games/playset/movement/RepulsorArea.h"
#include "games/playset/movement/StandableArea.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/PropMotion.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/objects/Spawners.h"
#include "games/playset/stations/DoorCenterPiece.h"
#include "games/playset/stations/DrawingSurface.h"
#include "games/playset/stations/MedicalTable.h"
#include "games/playset/stations/Oven.h"
#include "games/playset/stations/PetToyObject.h"
#include "games/playset/stations/Slide.h"
#include "games/playset/stations/ToolObject.h"
#include "games/playset/stations/VehicleObject.h"
#include "games/playset/targets/DropTargetBehaviours.h"
#include "games/playset/targets/Eating.h"
#include "games/playset/targets/FillableContents.h"
#include "games/playset/targets/InheritRotationObjectAttachPoint.h"
#include "games/playset/targets/MultiObjectContainer.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "games/playset/targets/ScalingAttachPoint.h"
#include "games/playset/targets/SingleObjectContainer.h"
#include "games/playset/targets/WearablePropDropTarget.h"
#include "games/playset/targets/WrappingTable.h"
#include "platform/core/TypeRegistry.h"

namespace Playset {
namespace {

// The two packs are walked in step, so the first class gets the first string, the second class the
// second, and so on. Lists of different lengths do not compile, but two strings in the wrong order
// do, and each class then answers to the other's name. When adding a class, put its name at the
// same place in both lists.
template <class... Classes>
void AddWithSceneNames(engine::TypeRegistry& types, const auto&... names) {
    // The whole group is added before the first alias is made. The comma fold below then makes the
    // aliases from left to right, each from its short name by way of FullTypeName.
    types.Add<Classes...>();
    (types.Alias<Classes>(FullTypeName(names)), ...);
}

}  // namespace

// Types that go through AddWithSceneNames get a prefixed alias, those with a direct Alias call get
// exactly the string written there, and those with only Add get no alias at all. Check which of
// the three a new type needs before choosing its group.
void Register(engine::TypeRegistry& types) {
    // The shell comes before the playset because playset classes build on it: IPSelect and
    // IPDiorama, for example, both describe themselves with the shell's ShellComponent as their
    // base.
    Quillstep::Register(types);
    // These are added without an alias, so no second name leads to them.
    types.Add<FilterFlags, CycleEvent, OvenRecipe, CharacterSpawnData, SnappingPoint, FerritEvent, SharedParticle,
              ComponentToChangeStatus>();
    // Seventeen classes face seventeen strings here. The spelling "OvenRecipies" is the same in
    // the class and in the string; changing the string would change the alias, whatever the class
    // is called.
    AddWithSceneNames<FerritObject, SimplePropData, SceneObjectQuerier, InputHandler, RegisterGraphicRaycaster,
                      TapInvokeEvent, TappableTest, TransformMovable, LevelObjectSorter, StandableArea,
                      InvokeEventStandableArea, RepulsorArea, ObjectAttachPoint, CycleTap, CycleSprites, Oven,
                      OvenRecipies>(types, "FerritObject", "SimplePropData", "SceneObjectQuerier", "InputHandler",
                                    "RegisterGraphicRaycaster", "TapInvokeEvent", "TappableTest", "TransformMovable",
                                    "LevelObjectSorter", "StandableArea", "InvokeEventStandableArea", "RepulsorArea",
                                    "ObjectAttachPoint", "CycleTap", "CycleSprites", "Oven", "OvenRecipies");
    // The class names are C++ identifiers and the strings are separate data. Renaming a class with
    // a refactoring tool leaves its alias as it was, which keeps the old scene name working.
    AddWithSceneNames<SortingRepulsorArea, TrampolineRepulsor>(types, "SortingRepulsorArea", "TrampolineRepulsor");
    // The three parts of the brand carousel: the screen that runs it, the component on each
    // diorama, and the list of diorama objects that the screen clones.
    AddWithSceneNames<IPSelect, IPDiorama, IP_Dioramas>(types, "IPSelect", "IPDiorama", "IP_Dioramas");
    AddWithSceneNames<Character, CharacterAttachPoint, CharacterReactionManager, CharacterSavedPropSwapper>(
        types, "Character", "CharacterAttachPoint", "CharacterReactionManager", "CharacterSavedPropSwapper");
    // Several of these names differ only in their last words, such as the two ScriptableObject
    // classes and the two managers, so a swapped pair is easy to overlook and the compiler does
    // not report it.
    AddWithSceneNames<CharacterMetaDataScriptableObject, CharacterMetaDataWrapperScriptableObject,
                      CharacterSpawnerManager, SpawnCharacterOnStart, CharacterSpawnBubble, CharacterSpawnerUIManager,
                      DestroyOnTapCharacterSelect>(
        types, "CharacterMetaDataScriptableObject", "CharacterMetaDataWrapperScriptableObject",
        "CharacterSpawnerManager", "SpawnCharacterOnStart", "CharacterSpawnBubble", "CharacterSpawnerUIManager",
        "DestroyOnTapCharacterSelect");
    AddWithSceneNames<ClothingData, CharacterClothingSwapper>(types, "ClothingData", "CharacterClothingSwapper");
    AddWithSceneNames<DestroyOnDrop, FillAndDestroyDropTarget, CharacterSelectDropTarget, OnReceiveInvokeEvent>(
        types, "DestroyOnDrop", "FillAndDestroyDropTarget", "CharacterSelectDropTarget", "OnReceiveInvokeEvent");
    // Added on its own because the helper would demand a name for it; the fillable classes that
    // follow do have names.
    types.Add<FillRequirements>();
    AddWithSceneNames<FillableContents, FillOnHover, FillOnHeldEvents, DrinkableHoverCallback, EatingEvents>(
        types, "FillableContents", "FillOnHover", "FillOnHeldEvents", "DrinkableHoverCallback", "EatingEvents");
    AddWithSceneNames<SelectItemOnSpawnShuffleBag, SpawnObjectOnSpawnChance, SpawnObjectsGrabBag, SimpleBobTween,
                      SetRotationFromX>(types, "SelectItemOnSpawnShuffleBag", "SpawnObjectOnSpawnChance",
                                        "SpawnObjectsGrabBag", "SimpleBobTween", "SetRotationFromX");
    // The first-version character and its areas have no namespace in the studio's scenes.
    types.Add<CharacterV1, StandableAreaV1>();
    // Alias is called directly so that the string is entered as it stands. Passing the class
    // through AddWithSceneNames would run the name through FullTypeName first and enter that
    // result instead.
    types.Alias<CharacterV1>("CharacterV1");
    types.Alias<StandableAreaV1>("StandableAreaV1");
    // The studio's scenes know the balance by its bare name.
    types.Add<CounterBalanceTween>();
    types.Alias<CounterBalanceTween>("CounterBalanceTween");
    AddWithSceneNames<ToolObject, PetToyObject, MedicalTable>(types, "ToolObject", "PetToyObject", "MedicalTable");
    types.Add<AnimationToPlay>();
    AddWithSceneNames<Slide, SlideAnimatingObject>(types, "Slide", "SlideAnimatingObject");
    // A type nested in CenterPiece. It is added by its qualified C++ name and gets no alias, while
    // the enclosing class gets one in the next group.
    types.Add<CenterPiece::DefaultCenterPieceItems>();
    AddWithSceneNames<CenterPiece, DoorCenterPiece>(types, "CenterPiece", "DoorCenterPiece");
    AddWithSceneNames<VehicleObject, CharacterPartVisibility, CharacterObjectResponses, CharacterCulling>(
        types, "VehicleObject", "CharacterPartVisibility", "CharacterObjectResponses", "CharacterCulling");
    AddWithSceneNames<DrawingSurfaceManager, PaintingCopier>(types, "DrawingSurfaceManager", "PaintingCopier");
    AddWithSceneNames<HeldEvents, CharacterHeldEvents, BalloonHeldEvents>(types, "HeldEvents", "CharacterHeldEvents",
                                                                          "BalloonHeldEvents");
    AddWithSceneNames<InheritRotationObjectAttachPoint, ScalingAttachPoint, WrappingTable, WrappedElement>(
        types, "InheritRotationObjectAttachPoint", "ScalingAttachPoint", "WrappingTable", "WrappedElement");
    AddWithSceneNames<EdibleObject, MouthTarget, CharacterReactionOnTap, MultiObjectContainer, SingleObjectContainer>(
        types, "EdibleObject", "MouthTarget", "CharacterReactionOnTap", "MultiObjectContainer",
        "SingleObjectContainer");
    AddWithSceneNames<SharedParticleList, TapParticlePooling, SpriteStateEvent, EnableDisableComponentsOnSpriteState,
                      ParticleSystemToggleOnTap>(types, "SharedParticleList", "TapParticlePooling", "SpriteStateEvent",
                                                 "EnableDisableComponentsOnSpriteState", "ParticleSystemToggleOnTap");
    AddWithSceneNames<GenericHoverCallbacks, GenericPlayHoverEvents, CS_TransformMovable, MovableVisualSpriteStates>(
        types, "GenericHoverCallbacks", "GenericPlayHoverEvents", "CS_TransformMovable", "MovableVisualSpriteStates");
    AddWithSceneNames<PerformOrvantEventOnTap, CycleSpriteToggleGroup, DefaultTapTween>(
        types, "PerformOrvantEventOnTap", "CycleSpriteToggleGroup", "DefaultTapTween");
    // Also a nested type without an alias; the enclosing UniqueAudioEvents is added with its scene
    // name just below.
    types.Add<UniqueAudioEvents::AudioPlayEvent>();
    AddWithSceneNames<InactivityEvents, RandomizePositionFerritEvent, UniqueAudioEvents, AnimationEvents>(
        types, "InactivityEvents", "RandomizePositionFerritEvent", "UniqueAudioEvents", "AnimationEvents");
    // The studio's scenes know the timed events by their bare name.
    types.Add<TimedFerritEvent>();
    // Add and Alias are separate steps, as for CounterBalanceTween: the first enters the type, the
    // second gives it the additional bare name.
    types.Alias<TimedFerritEvent>("TimedFerritEvent");
    // The element type has no alias, whereas the group type of nearly the same name does, in the
    // list below. Keep the two apart when editing.
    types.Add<WearableNameToWearablePrefabElement>();
    // Fourteen classes and fourteen strings. The four classes ending in SelectUIManager stand side
    // by side, so keep costume, hat, face item and holdables in the same order in both lists.
    AddWithSceneNames<CharacterCostumes, DressingRoomCostumes, WearableNameToWearablePrefabGroup, DisableOnDressingRoom,
                      DressingRoomSceneActivator, DR_SelectButton, DR_TransformMovable, DressingRoomSceneManager,
                      DressingRoomManager, CostumeSelectUIManager, HatSelectUIManager, FaceItemSelectUIManager,
                      HoldablesSelectUIManager, WearablePropDropTarget>(
        types, "CharacterCostumes", "DressingRoomCostumes", "WearableNameToWearablePrefabGroup",
        "DisableOnDressingRoom", "DressingRoomSceneActivator", "DR_SelectButton", "DR_TransformMovable",
        "DressingRoomSceneManager", "DressingRoomManager", "CostumeSelectUIManager", "HatSelectUIManager",
        "FaceItemSelectUIManager", "HoldablesSelectUIManager", "WearablePropDropTarget");
    // The shell's splash starts the carousel again on the first brand.
    Quillstep::UseHooks("Ferrit", {.onSplash = [] { IPSelect::IP_Index() = 0; }});
}

}  // namespace Playset
