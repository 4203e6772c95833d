#include "frameworks/variables/Register.h"

#include "frameworks/variables/events/EventDispatchers.h"
#include "frameworks/variables/events/EventListener.h"
#include "frameworks/variables/states/StateFollowers.h"
#include "frameworks/variables/states/StateManager.h"
#include "frameworks/variables/states/StateSetters.h"
#include "frameworks/variables/values/CopyArrayToVariable.h"
#include "platform/core/TypeRegistry.h"

namespace Variables {
namespace {

constexpr std::string_view kSelfiePrefix = "Com.Quillstep.ARSelfieApp.";
constexpr std::string_view kVarnelPrefix = "Com.Quillstep.Varnel.";

/// Adds classes under one copy's namespace.
class Naming {
public:
    Naming(engine::TypeRegistry& types, std::string_view prefix) : types(types), prefix(prefix) {}

    template <class... Classes>
    Naming& Add(std::initializer_list<std::string_view> names) {
        const std::string_view* name = names.begin();
        (types.Alias<Classes>(prefix + std::string(*name++)), ...);
        return *this;
    }
    template <class Class>
    Naming& With(std::string_view name, engine::Json presets) {
        types.Alias<Class>(prefix + std::string(name), std::move(presets));
        return *this;
    }

    std::string Full(std::string_view name) const { return prefix + std::string(name); }

private:
    engine::TypeRegistry& types;
    std::string prefix;
};

void AddVariables(Naming& naming) {
    Kinds::ForEach([&]<class K>() {
        const std::string stem = K::stem;
        naming.Add<GenericVariable<K>, GenericArrayVariable<K>>({stem + "Variable", stem + "ArrayVariable"});
    });
}

/// What both copies have.
void AddShared(Naming& naming) {
    AddVariables(naming);
    naming.Add<InstanceVariables>({"InstanceVariables"});
    naming.With<GameState>("GameState", {{"className", naming.Full("GameState")}});
    naming.Add<GameEvent, EventListener, DispatchGameEventOnPointerDown, DispatchGameEventOnStateEnter,
               DispatchGameEventOnStateExit>({"GameEvent", "EventListener", "DispatchGameEventOnPointerDown",
                                              "DispatchGameEventOnStateEnter", "DispatchGameEventOnStateExit"});
    naming.Add<GameStateToGameObject, SetGameStateOnEnable, SetGameStateOnMouseUp, SetGameStateOnTouchUp,
               SetStateOnPointerDown, SetStateOnPointerUp, SetStateAfterSeconds, LerpToTargetAndSetState>(
        {"GameStateToGameObject", "SetGameStateOnEnable", "SetGameStateOnMouseUp", "SetGameStateOnTouchUp",
         "SetStateOnPointerDown", "SetStateOnPointerUp", "SetStateAfterSeconds", "LerpToTargetAndSetState"});
    naming.Add<SetActiveIfGameState, SetEnabledIfGameState, SetInteractableIfGameState>(
        {"SetActiveIfGameState", "SetEnabledIfGameState", "SetInteractableIfGameState"});
}

}  // namespace

void RegisterSelfieCopy(engine::TypeRegistry& types) {
    Naming naming(types, kSelfiePrefix);
    AddShared(naming);
    naming.With<StateManager>("StateManager", {{"matchesByName", true}});
    naming.Add<CopyCameraArray, PlayAudioEvent>({"CopyCameraArray", "PlayAudioEvent"});
}

void RegisterVarnelCopy(engine::TypeRegistry& types) {
    Naming naming(types, kVarnelPrefix);
    AddShared(naming);
    naming.Add<StateManager>({"StateManager"});
}

}  // namespace Variables
