/*
 * Registers the framework's classes under names that start with a copy's prefix, so that copies
 * can share the same C++ classes. `RegisterCopy` makes one `Naming` for the prefix and hands it to
 * the helpers, which add the classes group by group. Where copies differ, the fields of `Copy`
 * become JSON presets on the registered name instead of separate classes.
 */
#include "frameworks/variables/Register.h"

#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/events/EventDispatchers.h"
#include "frameworks/variables/events/EventListener.h"
#include "frameworks/variables/feedback/Prompts.h"
#include "frameworks/variables/follow/Contacts.h"
#include "frameworks/variables/follow/Followers.h"
#include "frameworks/variables/input/InputBindings.h"
#include "frameworks/variables/input/TouchManipulation.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/rendering/RenderBindings.h"
#include "frameworks/variables/screen/ScreenComponents.h"
#include "frameworks/variables/states/StateFollowers.h"
#include "frameworks/variables/states/StateManager.h"
#include "frameworks/variables/states/StateSetters.h"
#include "frameworks/variables/values/BaseVariable.h"
#include "platform/core/TypeRegistry.h"

namespace Variables {
namespace {

/// Adds classes under one copy's namespace.
class Naming {
public:
    // Holds the registry by reference, so the registry must outlive this object, but keeps its own
    // text of the prefix.
    Naming(engine::TypeRegistry& types, std::string_view prefix) : types(types), prefix(prefix) {}

    // The registered name is given apart from the class, so the two may differ, as they do for the
    // generic variables. Returning `*this` lets calls be chained.
    template <class Class>
    Naming& Add(std::string_view name, engine::Json presets = {}) {
        types.Alias<Class>(Full(name), std::move(presets));
        return *this;
    }

    // Nothing is put between the two parts, so a prefix must bring its own separator: "Some." and
    // "GameState" give "Some.GameState", while "Some" would give "SomeGameState".
    std::string Full(std::string_view name) const { return prefix + std::string(name); }

private:
    engine::TypeRegistry& types;
    std::string prefix;
};

void AddValues(Naming& naming) {
    // The lambda runs for each kind with the kind as its template argument, so a kind added to
    // `Kinds` gets a variable and an array variable without a new line here. A stem of "Int" would
    // give "IntVariable" and "IntArrayVariable".
    Kinds::ForEach([&]<class K>() {
        const std::string stem = K::stem;
        // The second `Add` follows a call that depends on `K`, so `template` is needed to tell the
        // compiler that `<` opens an argument list.
        naming.Add<GenericVariable<K>>(stem + "Variable").template Add<GenericArrayVariable<K>>(stem + "ArrayVariable");
    });
    // This one is not tied to a kind, so it stays outside the loop.
    naming.Add<InstanceVariables>("InstanceVariables");
}

void AddEventsAndStates(Naming& naming) {
    // Among these, `GameState` alone takes a preset: its `className` carries the full prefixed
    // name, so a state can tell which copy's name it was registered under although the copies
    // share one class.
    naming.Add<GameEvent>("GameEvent")
        .Add<EventListener>("EventListener")
        .Add<DispatchGameEventOnPointerDown>("DispatchGameEventOnPointerDown")
        .Add<DispatchGameEventOnStateEnter>("DispatchGameEventOnStateEnter")
        .Add<DispatchGameEventOnStateExit>("DispatchGameEventOnStateExit")
        .Add<GameState>("GameState", {{"className", naming.Full("GameState")}})
        .Add<GameStateToGameObject>("GameStateToGameObject")
        .Add<SetGameStateOnEnable>("SetGameStateOnEnable")
        .Add<SetGameStateOnMouseUp>("SetGameStateOnMouseUp")
        .Add<SetGameStateOnTouchUp>("SetGameStateOnTouchUp")
        .Add<SetStateOnPointerDown>("SetStateOnPointerDown")
        .Add<SetStateOnPointerUp>("SetStateOnPointerUp")
        .Add<SetStateAfterSeconds>("SetStateAfterSeconds")
        .Add<LerpToTargetAndSetState>("LerpToTargetAndSetState")
        .Add<SetActiveIfGameState>("SetActiveIfGameState")
        .Add<SetEnabledIfGameState>("SetEnabledIfGameState")
        .Add<SetInteractableIfGameState>("SetInteractableIfGameState");
}

// The compiler does not compare a class with the string beside it, so a new entry has to get both
// right: a wrong string still builds and registers the class under that other name.
void AddArrayBindings(Naming& naming) {
    naming.Add<KeepIndexWithinGameStateArray>("KeepIndexWithinGameStateArray")
        .Add<KeepIndexWithinMaterialArray>("KeepIndexWithinMaterialArray")
        .Add<KeepIndexWithinPrefabArray>("KeepIndexWithinPrefabArray")
        .Add<KeepIndexWithinSpriteArray>("KeepIndexWithinSpriteArray")
        .Add<KeepIndexWithinStringArray>("KeepIndexWithinStringArray")
        .Add<SetBoolFromSpriteArrayIndex>("SetBoolFromSpriteArrayIndex")
        .Add<SetBoolFromStringArrayIndex>("SetBoolFromStringArrayIndex")
        .Add<SetInteractableFromPrefabArrayIndex>("SetInteractableFromPrefabArrayIndex")
        .Add<SetBoolFromSpriteArrayLength>("SetBoolFromSpriteArrayLength")
        .Add<SetBoolFromStringArrayLength>("SetBoolFromStringArrayLength")
        .Add<SetGameStateFromArray>("SetGameStateFromArray")
        .Add<SetMaterialFromArray>("SetMaterialFromArray")
        .Add<SetPrefabFromArray>("SetPrefabFromArray")
        .Add<SetSpriteFromArray>("SetSpriteFromArray")
        .Add<SetBoolOnClick>("SetBoolOnClick")
        .Add<SetGameObjectOnClick>("SetGameObjectOnClick")
        .Add<SetGameStateOnClick>("SetGameStateOnClick")
        .Add<SetPrefabOnClick>("SetPrefabOnClick")
        .Add<SetGameObjectOnPointerDown>("SetGameObjectOnPointerDown")
        .Add<SetPrefabOnPointerDown>("SetPrefabOnPointerDown")
        .Add<SetPrefabOnPointerUp>("SetPrefabOnPointerUp")
        .Add<SetSpriteOnPointerUp>("SetSpriteOnPointerUp")
        .Add<SetStringOnPointerDown>("SetStringOnPointerDown");
}

// None of these takes a preset, so they start out alike in every copy. One that had to differ
// would need the `Copy` passed in, as `AddScreenComponents` has it.
void AddObjectAndInputBindings(Naming& naming) {
    naming.Add<SetActiveFromArray>("SetActiveFromArray")
        .Add<SetActiveFromBooleans>("SetActiveFromBooleans")
        .Add<SetInteractableFromBooleans>("SetInteractableFromBooleans")
        .Add<SetActiveFromVariable>("SetActiveFromVariable")
        .Add<SetEnabledFromVariable>("SetEnabledFromVariable")
        .Add<SpawnPrefab>("SpawnPrefab")
        .Add<SpawnPrefabOnClick>("SpawnPrefabOnClick")
        .Add<SpawnPrefabOnPointerDown>("SpawnPrefabOnPointerDown")
        .Add<SpawnPrefabOnPointerExit>("SpawnPrefabOnPointerExit")
        .Add<SpawnGameObjectFromVariable>("SpawnGameObjectFromVariable")
        .Add<DestroyGameObjectOnStart>("DestroyGameObjectOnStart")
        .Add<SetGameObjectParent>("SetGameObjectParent")
        .Add<SetBoolIfMouseDown>("SetBoolIfMouseDown")
        .Add<SetBoolIfMouseHeld>("SetBoolIfMouseHeld")
        .Add<SetBoolIfMouseUp>("SetBoolIfMouseUp")
        .Add<SetBoolIfTouchDown>("SetBoolIfTouchDown")
        .Add<SetBoolIfTouchHeld>("SetBoolIfTouchHeld")
        .Add<SetBoolIfTouchUp>("SetBoolIfTouchUp")
        .Add<SetTouchDuration>("SetTouchDuration")
        .Add<ModifyBoolOnClick>("ModifyBoolOnClick")
        .Add<ModifyIntOnClick>("ModifyIntOnClick")
        .Add<ModifyIntOnPointerClick>("ModifyIntOnPointerClick")
        .Add<SetVariableToMousePosition>("SetVariableToMousePosition")
        .Add<SetVariableToTouchPosition>("SetVariableToTouchPosition")
        .Add<SetVariableToScreenWidth>("SetVariableToScreenWidth")
        .Add<SetVariableToScreenHeight>("SetVariableToScreenHeight")
        .Add<ConvertScreenToWorld>("ConvertScreenToWorld")
        .Add<SetBoolOnDrop>("SetBoolOnDrop");
}

// Every call in the chain works on the same `Naming`, in the order written, so the whole group
// goes under one prefix.
void AddRenderBindings(Naming& naming) {
    naming.Add<SetImageFromTexture>("SetImageFromTexture")
        .Add<SetImageFromVariable>("SetImageFromVariable")
        .Add<SetMaterialColorFromVariable>("SetMaterialColorFromVariable")
        .Add<SetMaterialTextureFromVariable>("SetMaterialTextureFromVariable")
        .Add<SetRendererMaterialFromVariable>("SetRendererMaterialFromVariable")
        .Add<SetSpriteRendererFromVariable>("SetSpriteRendererFromVariable")
        .Add<SetParticleSystemColorFromVariable>("SetParticleSystemColorFromVariable")
        .Add<CreateRenderTextureFromVariables>("CreateRenderTextureFromVariables")
        .Add<CreateTexture2DFromVariables>("CreateTexture2DFromVariables")
        .Add<SceneToTexture>("SceneToTexture")
        .Add<SetStickerPrefab>("SetStickerPrefab")
        .Add<SetStickerSprite>("SetStickerSprite")
        .Add<SetDecorationPrefab>("SetDecorationPrefab");
}

/// Presets a component's flag for the selfie copy's rules, where the copies differ.
engine::Json Flag(const Copy& copy, const char* name) {
    // For the selfie copy and the name "asksSharedObjects" this gives an object with that one key
    // set to true. For another copy it gives an empty value, not the key set to false, so the
    // preset does not mention the flag at all.
    return copy.selfieApp ? engine::Json{{name, true}} : engine::Json();
}

// `copyPositionAndOrientation` and `ObjectBillboard` are the two that vary by copy. The strings
// are lookup keys, so their spelling and case count: data that names `SetVariableOnCollsionEnter`
// needs exactly these letters.
void AddFollowersAndContacts(Naming& naming, const Copy& copy) {
    naming.Add<copyPositionAndOrientation>("copyPositionAndOrientation", Flag(copy, "asksSharedObjects"))
        .Add<copyVisibility>("copyVisibility")
        .Add<ObjectBillboard>("ObjectBillboard", Flag(copy, "followsTrackedObject"))
        .Add<GetAverageRotation>("GetAverageRotation")
        .Add<SetVariableOnCollsionEnter>("SetVariableOnCollsionEnter")
        .Add<SetVariableOnTriggerEnter>("SetVariableOnTriggerEnter")
        .Add<SetVariableOnTriggerEnter2D>("SetVariableOnTriggerEnter2D")
        .Add<ClearVariableOnCollisionExit>("ClearVariableOnCollisionExit")
        .Add<ClearVariableOnTriggerExit>("ClearVariableOnTriggerExit")
        .Add<ClearVariableOnTriggerExit2D>("ClearVariableOnTriggerExit2D")
        .Add<DestroyBasedOnFloatValue>("DestroyBasedOnFloatValue");
}

// Here `SetScaleToScreenSize` and `LoadSceneOnClick` vary by copy. A flag's name is plain text
// that the compiler does not check against the component, so renaming one means changing both
// places.
void AddScreenComponents(Naming& naming, const Copy& copy) {
    naming.Add<SetAutoRotateToLandscapeLeft>("SetAutoRotateToLandscapeLeft")
        .Add<SetAutoRotateToLandscapeRight>("SetAutoRotateToLandscapeRight")
        .Add<SetAutoRotateToPortrait>("SetAutoRotateToPortrait")
        .Add<SetAutoRotateToPortraitUpsideDown>("SetAutoRotateToPortraitUpsideDown")
        .Add<SetScreenOrientationFromVariable>("SetScreenOrientationFromVariable")
        .Add<SetFitterAspectRatio>("SetFitterAspectRatio")
        .Add<SetScaleToScreenSize>("SetScaleToScreenSize", Flag(copy, "widthOfFacePicture"))
        .Add<SetOrthographicSize>("SetOrthographicSize")
        .Add<LoadSceneOnClick>("LoadSceneOnClick", Flag(copy, "throughTheLoadingScreen"))
        .Add<SceneChanger>("SceneChanger")
        .Add<ExitApp>("ExitApp");
}

/// What both copies have.
void AddShared(Naming& naming) {
    // No `Copy` reaches these helpers, so beyond the prefix they cannot vary from one copy to
    // another.
    AddValues(naming);
    AddEventsAndStates(naming);
    AddArrayBindings(naming);
    AddObjectAndInputBindings(naming);
    AddRenderBindings(naming);
}

}  // namespace

void RegisterCopy(engine::TypeRegistry& types, const Copy& copy) {
    // Lives for this call alone; the helpers borrow it by reference, and all of them therefore use
    // the same prefix.
    Naming naming(types, copy.prefix);
    AddShared(naming);
    // `matchesByName` follows a switch of its own, `statesMatchByName`, and not `selfieApp`, so
    // `Flag` cannot serve here. A copy may match states by name without following the selfie
    // rules, or the other way round.
    naming.Add<StateManager>("StateManager",
                             copy.statesMatchByName ? engine::Json{{"matchesByName", true}} : engine::Json());
    AddFollowersAndContacts(naming, copy);
    AddScreenComponents(naming, copy);
    // Three of these five carry a selfie flag, so the chain needs `copy` and cannot move into
    // `AddShared` as that stands.
    naming.Add<TouchManipulationController>("TouchManipulationController", Flag(copy, "dropsOnDeleteButton"))
        .Add<HandleInactivityPrompt>("HandleInactivityPrompt", Flag(copy, "mutesByProfile"))
        .Add<PlayRandomPromptOnAwake>("PlayRandomPromptOnAwake")
        .Add<ChangeActiveCharacterPopup>("ChangeActiveCharacterPopup", Flag(copy, "reportsAndWaits"))
        .Add<PlayParticlesOnThresholdReached>("PlayParticlesOnThresholdReached");
    // Goes straight to the registry, past `naming`, so this name has no prefix whichever copy is
    // registered. It stands for `PlainBoolVariable`, a different class from the generic variables
    // that `AddValues` puts under the prefix.
    types.Alias<PlainBoolVariable>("BoolVariable");
}

// Binds the copy's settings so that the registry is the sole argument left, the form in which a
// list of registration functions can take it.
void RegisterVarnelCopy(engine::TypeRegistry& types) { RegisterCopy(types, kVarnelCopy); }

}  // namespace Variables
