/*
 * Gives the selfie app's types the names they are registered under. RegisterSelfieCopy first lets
 * the shared kit register itself for this copy, then adds this copy's own components, and ends
 * with the graph tasks. Both of the latter groups go through one helper, which puts the same
 * prefix before each name, so a type that is left out of these lists gets no prefixed name from
 * here.
 */
#include "frameworks/selfievariables/Register.h"

#include "frameworks/selfievariables/BackButton.h"
#include "frameworks/selfievariables/ChildObjects.h"
#include "frameworks/selfievariables/ClickHandler.h"
#include "frameworks/selfievariables/GraphEventSenders.h"
#include "frameworks/selfievariables/PlayAudioEvent.h"
#include "frameworks/selfievariables/SpriteMeshes.h"
#include "frameworks/selfievariables/TextureScroll.h"
#include "frameworks/selfievariables/TrackedFollowers.h"
#include "frameworks/selfievariables/graph/KitConditions.h"
#include "frameworks/selfievariables/graph/NumberTasks.h"
#include "frameworks/selfievariables/graph/SceneTasks.h"
#include "frameworks/selfievariables/graph/VariableTasks.h"
#include "frameworks/variables/Register.h"
#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/values/CopyArrayToVariable.h"
#include "platform/core/TypeRegistry.h"

namespace Variables {
namespace {

// The class and its text are given separately and nothing checks that they agree: a mistyped text
// still compiles, and renaming a class in code leaves its registered name as it was. When adding a
// type, set both halves of the line.
template <class Class>
void Name(engine::TypeRegistry& types, std::string_view name) {
    // Nothing is put between the two parts, so a dot that separates them has to be the end of the
    // prefix. Both are made strings first, because before C++26 `std::string` has no `+` that
    // takes a `string_view`.
    types.Alias<Class>(std::string(kSelfieCopy.prefix) + std::string(name));
}

/// The graph tasks, which only this copy has.
void NameGraphTasks(engine::TypeRegistry& types) {
    // This and the next are one template, VariableWritten, for two kinds. Their short names are
    // only `using` aliases, which leave no trace in the type itself, so the text is what carries
    // them into the registry.
    Name<CheckGameObjectVariable>(types, "CheckGameObjectVariable");
    Name<CheckPrefabVariable>(types, "CheckPrefabVariable");
    // The three drag conditions are likewise one template, told apart by the drag event given as
    // its argument; swapping two of these texts would make content wait for the wrong event.
    Name<CheckOnBeginDrag>(types, "CheckOnBeginDrag");
    Name<CheckOnDrop>(types, "CheckOnDrop");
    Name<CheckOnEndDrag>(types, "CheckOnEndDrag");
    Name<IsTouchUp>(types, "IsTouchUp");
    Name<IsWithinScreen>(types, "IsWithinScreen");
    // A class of its own and not another VariableWritten: it reports that a write happened, but
    // has no slots for the new and old values.
    Name<OnGameStateVariableChanged>(types, "OnGameStateVariableChanged");

    Name<ClampIntToRange>(types, "ClampIntToRange");
    Name<KeepIntInRange>(types, "KeepIntInRange");
    // This task and the next two share the base IntervalTask, which gets no name here because it
    // does nothing when run and serves only to hold their common slots.
    Name<IncrementInterval>(types, "IncrementInterval");
    Name<DecrementInterval>(types, "DecrementInterval");
    Name<SetInteractableFromInterval>(types, "SetInteractableFromInterval");

    Name<GetBoolFromVariable>(types, "GetBoolFromVariable");
    Name<GetIntFromVariable>(types, "GetIntFromVariable");
    Name<GetGameObjectFromVariable>(types, "GetGameObjectFromVariable");
    Name<GetPrefabFromVariable>(types, "GetPrefabFromVariable");
    Name<GetSpriteFromVariable>(types, "GetSpriteFromVariable");
    Name<GetTexture2DFromVariable>(types, "GetTexture2DFromVariable");
    Name<GetGameStateFromVariable>(types, "GetGameStateFromVariable");
    Name<GetTexture2DFromSprite>(types, "GetTexture2DFromSprite");
    Name<GetPrefabInstance>(types, "GetPrefabInstance");
    Name<GetSpriteInstance>(types, "GetSpriteInstance");
    Name<GetGameStateInstance>(types, "GetGameStateInstance");
    Name<GetPrefabsFromVariable>(types, "GetPrefabsFromVariable");
    Name<GetSpritesFromVariable>(types, "GetSpritesFromVariable");
    Name<GetTexturesFromVariable>(types, "GetTexturesFromVariable");
    Name<GetGameStatesFromVariable>(types, "GetGameStatesFromVariable");
    Name<GetGameObjectForGameState>(types, "GetGameObjectForGameState");
    Name<SetBoolVariableWithAction>(types, "SetBoolVariableWithAction");
    Name<SetIntVariableWithAction>(types, "SetIntVariableWithAction");
    Name<SetGameObjectVariableWithAction>(types, "SetGameObjectVariableWithAction");
    Name<SetPrefabVariableWithAction>(types, "SetPrefabVariableWithAction");
    Name<SetSpriteVariableWithAction>(types, "SetSpriteVariableWithAction");
    Name<SetGameStateVariableWithAction>(types, "SetGameStateVariableWithAction");
    Name<SetStringArrayVariableWithAction>(types, "SetStringArrayVariableWithAction");

    Name<DestroyGameObject>(types, "DestroyGameObject");
    Name<DontDestroyOnLoad>(types, "DontDestroyOnLoad");
    Name<DispatchGameEvent>(types, "DispatchGameEvent");
    Name<GetLastPressFromEvent>(types, "GetLastPressFromEvent");
    Name<SetAsLastSibling>(types, "SetAsLastSibling");
    Name<SetBehaviourEnabled>(types, "SetBehaviourEnabled");
    Name<SetBehaviourListEnabled>(types, "SetBehaviourListEnabled");
    Name<PlayRandomAudioClipInArray>(types, "PlayRandomAudioClipInArray");
    Name<PlayRandomClipUsingSource>(types, "PlayRandomClipUsingSource");
    Name<SetPositionOnDrag>(types, "SetPositionOnDrag");
}

}  // namespace

void RegisterSelfieCopy(engine::TypeRegistry& types) {
    // Passes the same copy description whose prefix Name uses, so the shared types and those below
    // belong to one copy.
    RegisterCopy(types, kSelfieCopy);
    Name<CopyCameraArray>(types, "CopyCameraArray");
    Name<SetColorFromArray>(types, "SetColorFromArray");
    Name<PreserveLayer>(types, "PreserveLayer");
    Name<PlayAudioEvent>(types, "PlayAudioEvent");
    Name<ClickHandler>(types, "ClickHandler");
    Name<DestroyChildObjectsOnDisable>(types, "DestroyChildObjectsOnDisable");
    Name<SetGameObjectOnEnable>(types, "SetGameObjectOnEnable");
    // The modular scroller derives from this one, yet each needs its own line, since an alias is
    // made for exactly the class named.
    Name<TextureScroll2UV>(types, "TextureScroll2UV");
    Name<TextureScroll2UVsModular>(types, "TextureScroll2UVsModular");
    // This and the next three are the kit's generic templates filled in with the sprite mesh kind.
    // That kind belongs to this copy alone, so they are named here beside its own components.
    Name<SpriteMeshVariable>(types, "SpriteMeshVariable");
    Name<SpriteMeshArrayVariable>(types, "SpriteMeshArrayVariable");
    Name<SetSpriteMeshFromArray>(types, "SetSpriteMeshFromArray");
    Name<SetSpriteMeshOnClick>(types, "SetSpriteMeshOnClick");
    Name<SetSpriteMeshFromVariable>(types, "SetSpriteMeshFromVariable");
    Name<SendEventOnStateEnter>(types, "SendEventOnStateEnter");
    Name<SendEventOnStateExit>(types, "SendEventOnStateExit");
    Name<SendGlobalEventOnEnable>(types, "SendGlobalEventOnEnable");
    Name<CounterRotate>(types, "CounterRotate");
    Name<Billboard>(types, "Billboard");
    Name<SetPositionFromVariable>(types, "SetPositionFromVariable");
    Name<SetGameStateOnBack>(types, "SetGameStateOnBack");
    NameGraphTasks(types);
}

}  // namespace Variables
