#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/states/StateManager.h"
#include "frameworks/variables/values/InstanceVariables.h"
#include "frameworks/variables/values/Types.h"
#include "platform/flow/GraphTask.h"

namespace Variables {

/// The name of the slot that holds the variable which a task reads: most call it `variable`, those of scene
/// objects and templates `target`.
template <class K>
inline constexpr const char* kReadSlot = "variable";
template <>
inline constexpr const char* kReadSlot<Kinds::GameObject> = "target";
template <>
inline constexpr const char* kReadSlot<Kinds::Prefab> = "target";

/// `saveAs` = the variable's current value.
template <class K>
class CopyFromVariable final : public engine::ActionTask {
public:
    static void Describe(engine::Type<CopyFromVariable>& type) {
        type.Field(kReadSlot<K>, &CopyFromVariable::variable).Field("saveAs", &CopyFromVariable::saveAs);
    }

    engine::GraphValue<engine::Ref<GenericVariable<K>>> variable;
    engine::GraphValue<typename K::Type> saveAs;  ///< A slot only.

private:
    void OnExecute() override {
        Write(saveAs, Read(variable)->Value());
        EndAction(true);
    }
};

using GetBoolFromVariable = CopyFromVariable<Kinds::Bool>;
using GetIntFromVariable = CopyFromVariable<Kinds::Int>;
using GetGameObjectFromVariable = CopyFromVariable<Kinds::GameObject>;
using GetPrefabFromVariable = CopyFromVariable<Kinds::Prefab>;
using GetSpriteFromVariable = CopyFromVariable<Kinds::Sprite>;
using GetTexture2DFromVariable = CopyFromVariable<Kinds::Texture2D>;
using GetGameStateFromVariable = CopyFromVariable<Kinds::GameState>;

/// The variable's `Value` = `target`, which raises its change event whatever it held.
template <class K>
class WriteToVariable final : public engine::ActionTask {
public:
    static void Describe(engine::Type<WriteToVariable>& type) {
        type.Field("variable", &WriteToVariable::variable).Field("target", &WriteToVariable::target);
    }

    engine::GraphValue<engine::Ref<GenericVariable<K>>> variable;
    engine::GraphValue<typename K::Type> target;

private:
    void OnExecute() override {
        Read(variable)->SetValue(Read(target));
        EndAction(true);
    }
};

using SetBoolVariableWithAction = WriteToVariable<Kinds::Bool>;
using SetIntVariableWithAction = WriteToVariable<Kinds::Int>;
using SetGameObjectVariableWithAction = WriteToVariable<Kinds::GameObject>;
using SetPrefabVariableWithAction = WriteToVariable<Kinds::Prefab>;
using SetSpriteVariableWithAction = WriteToVariable<Kinds::Sprite>;
using SetGameStateVariableWithAction = WriteToVariable<Kinds::GameState>;

/// `saveAs` = the clone of `variable` that `source` keeps for its object, made on the first request.
template <class K>
class InstanceOfVariable final : public engine::ActionTask {
public:
    static void Describe(engine::Type<InstanceOfVariable>& type) {
        type.Field("source", &InstanceOfVariable::source)
            .Field("variable", &InstanceOfVariable::variable)
            .Field("saveAs", &InstanceOfVariable::saveAs);
    }

    engine::GraphValue<engine::Ref<InstanceVariables>> source;
    engine::GraphValue<engine::Ref<GenericVariable<K>>> variable;
    engine::GraphValue<engine::Ref<GenericVariable<K>>> saveAs;

private:
    void OnExecute() override {
        Write(saveAs, Read(source)->GetInstance(Read(variable)));
        EndAction(true);
    }
};

using GetPrefabInstance = InstanceOfVariable<Kinds::Prefab>;
using GetSpriteInstance = InstanceOfVariable<Kinds::Sprite>;
using GetGameStateInstance = InstanceOfVariable<Kinds::GameState>;

/// The slot of the list that each list task appends to.
template <class K>
inline constexpr const char* kListSlot = "";
template <>
inline constexpr const char* kListSlot<Kinds::Prefab> = "prefabs";
template <>
inline constexpr const char* kListSlot<Kinds::Sprite> = "sprites";
template <>
inline constexpr const char* kListSlot<Kinds::Texture2D> = "textures";
template <>
inline constexpr const char* kListSlot<Kinds::GameState> = "gameStates";

/// Appends the array's elements, in order, to the end of an object list, which it does not empty first.
template <class K>
class AppendArrayToList final : public engine::ActionTask {
public:
    static void Describe(engine::Type<AppendArrayToList>& type) {
        type.Field("variable", &AppendArrayToList::variable).Field(kListSlot<K>, &AppendArrayToList::list);
    }

    engine::GraphValue<engine::Ref<GenericArrayVariable<K>>> variable;
    engine::GraphValue<engine::ObjectList> list;  ///< A slot only.

private:
    void OnExecute() override {
        GenericArrayVariable<K>& array = *Read(variable);
        engine::ObjectList items = Read(list);
        for (int index = 0; index < array.Length(); ++index) items.emplace_back(array.Item(index).Get());
        Write(list, items);
        EndAction(true);
    }
};

using GetPrefabsFromVariable = AppendArrayToList<Kinds::Prefab>;
using GetSpritesFromVariable = AppendArrayToList<Kinds::Sprite>;
using GetTexturesFromVariable = AppendArrayToList<Kinds::Texture2D>;
using GetGameStatesFromVariable = AppendArrayToList<Kinds::GameState>;

/// `saveAs` = the texture that the sprite is cut from.
class GetTexture2DFromSprite final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetTexture2DFromSprite>& type);

    engine::GraphValue<engine::Ref<engine::Sprite>> variable;
    engine::GraphValue<engine::Ref<engine::Texture>> saveAs;  ///< A slot only.

private:
    void OnExecute() override;
};

/// Gives the array variable the length of `target`, then each element in turn; every write raises its event.
class SetStringArrayVariableWithAction final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetStringArrayVariableWithAction>& type);

    engine::GraphValue<engine::Ref<StringArrayVariable>> variable;
    engine::GraphValue<std::vector<std::string>> target;  ///< A slot only.

private:
    void OnExecute() override;
};

/// Looks `state` up in `table`: `didFindGameObject` tells whether it is there, and `gameObject` gets its object, or
/// none.
class GetGameObjectForGameState final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetGameObjectForGameState>& type);

    engine::GraphValue<engine::Ref<GameStateToGameObject>> table;
    engine::GraphValue<engine::Ref<GameState>> state;
    engine::GraphValue<engine::Ref<engine::SceneObject>> gameObject;  ///< Written; a slot only.
    engine::GraphValue<bool> didFindGameObject;                       ///< Written; a slot only.

private:
    void OnExecute() override;
};

}  // namespace Variables
