/*
 * Links index, array and plain variables through components, so that a scene can step through a
 * list and react to where it stands. The components that follow variables subscribe when enabled
 * and unsubscribe when disabled, and a notification ends in a private method that works out the
 * result afresh. The arithmetic on indices lives in TestIndex and KeepIndex, which leaves these
 * templates the wiring for an element kind K. The click and pointer forms start from input on
 * their own object instead. Where a result goes to a variable, its listeners may run during that
 * write.
 */
#pragma once

#include "frameworks/variables/bindings/IndexRules.h"
#include "frameworks/variables/values/Listening.h"
#include "frameworks/variables/values/Ordering.h"
#include "platform/ui/Button.h"

namespace Variables {

/// Keeps an index variable inside an array variable's range, correcting each write of either: an index stepped
/// through a list stays on it. Being enabled corrects nothing.
template <class K>
class KeepIndexWithinArray final : public engine::Component {
public:
    using Mode = IndexKeeping;

    // The strings name the fields to the engine apart from the C++ identifiers. A member can be
    // renamed here as long as its string stays the same.
    static void Describe(engine::Type<KeepIndexWithinArray>& type) {
        type.Field("m_mode", &KeepIndexWithinArray::m_mode)
            .Field("m_integer", &KeepIndexWithinArray::m_integer)
            .Field("m_array", &KeepIndexWithinArray::m_array);
    }

    // With 3 elements, index 3 becomes 2 under CLAMP and 0 under WRAP, while index -1 becomes 0
    // under CLAMP and 2 under WRAP.
    Mode m_mode = Mode::CLAMP;
    IntField m_integer;
    engine::Ref<GenericArrayVariable<K>> m_array;

private:
    // Both sides are heard because either can push the index out: a write of the index itself, or
    // an array that has become shorter. An index that is already outside stays there until the
    // first such write.
    void OnEnable() override {
        Listen(m_integer, *this, &KeepIndexWithinArray::OnIntegerChanged);
        if (m_array) m_array->OnValueChanged().Add(this, &KeepIndexWithinArray::OnArrayChanged);
    }
    // Mirrors OnEnable with the same methods. The removal goes to whatever m_array refers to now,
    // so the reference must not be exchanged while the component is enabled.
    void OnDisable() override {
        StopListening(m_integer, *this, &KeepIndexWithinArray::OnIntegerChanged);
        if (m_array) m_array->OnValueChanged().Remove(this, &KeepIndexWithinArray::OnArrayChanged);
    }
    void OnIntegerChanged(const std::int32_t&, const std::int32_t&) { WrapValue(); }
    void OnArrayChanged(GenericArrayVariable<K>&) { WrapValue(); }
    // The length is handed over as a function, not as a number, because a correcting write of the
    // index runs other listeners, and one of them may change the array before KeepIndex takes its
    // second step. Without an index variable or an array there is nothing to keep, and the call
    // does nothing.
    void WrapValue() {
        const engine::Ref<IntVariable> index = m_integer.Variable();
        if (index && m_array) KeepIndex(*index, [this] { return m_array->Length(); }, m_mode);
    }
};

/// Writes a boolean variable from a test of an index against an array's length, at each write of the index.
template <class K>
class SetBoolFromArrayIndex final : public engine::Component {
public:
    static void Describe(engine::Type<SetBoolFromArrayIndex>& type) {
        type.Field("m_monitorType", &SetBoolFromArrayIndex::m_monitorType)
            .Field("m_controlIndex", &SetBoolFromArrayIndex::m_controlIndex)
            .Field("m_controlArray", &SetBoolFromArrayIndex::m_controlArray)
            .Field("m_boolean", &SetBoolFromArrayIndex::m_boolean);
    }

    // By default the result tells whether an element comes before the index: false at index 0,
    // true at index 1.
    IndiceMonitorType m_monitorType = IndiceMonitorType::LESS_THAN_ZER0;
    IntField m_controlIndex;
    GenericArrayReference<K> m_controlArray;
    BoolField m_boolean;

private:
    // Tests once before listening, so the boolean is right from the start and does not wait for
    // the first write of the index. The array is not listened to: after a change of its length
    // alone, the result follows at the next index write or the next enabling.
    void OnEnable() override {
        UpdateVariable();
        Listen(m_controlIndex, *this, &SetBoolFromArrayIndex::OnIndexChanged);
    }
    void OnDisable() override { StopListening(m_controlIndex, *this, &SetBoolFromArrayIndex::OnIndexChanged); }
    void OnIndexChanged(const std::int32_t&, const std::int32_t&) { UpdateVariable(); }
    // Without an index variable the boolean keeps the value it had. With MORE_THAN_SIZE and 4
    // elements, index 2 writes true, since 2 < 3, and index 3 writes false.
    void UpdateVariable() {
        if (const engine::Ref<IntVariable> index = m_controlIndex.Variable()) {
            Write(m_boolean, TestIndex(m_monitorType, index->Value(), m_controlArray.Length()));
        }
    }
};

/// The same test, applied to the interactable flag of the control on its own object.
template <class K>
class SetInteractableFromArrayIndex final : public engine::Component {
public:
    static void Describe(engine::Type<SetInteractableFromArrayIndex>& type) {
        type.Field("m_monitorType", &SetInteractableFromArrayIndex::m_monitorType)
            .Field("m_controlIndex", &SetInteractableFromArrayIndex::m_controlIndex)
            .Field("m_controlArray", &SetInteractableFromArrayIndex::m_controlArray);
    }

    IndiceMonitorType m_monitorType = IndiceMonitorType::LESS_THAN_ZER0;
    IntField m_controlIndex;
    GenericArrayReference<K> m_controlArray;

private:
    // The control has to sit on this same object. UpdateVariable relies on this lookup and leaves
    // everything alone while m_selectable is empty.
    void OnCreate() override { m_selectable = GetComponent<engine::Selectable>(); }
    void OnEnable() override {
        UpdateVariable();
        Listen(m_controlIndex, *this, &SetInteractableFromArrayIndex::OnIndexChanged);
    }
    void OnDisable() override { StopListening(m_controlIndex, *this, &SetInteractableFromArrayIndex::OnIndexChanged); }
    void OnIndexChanged(const std::int32_t&, const std::int32_t&) { UpdateVariable(); }
    // With an empty array, GENERALLY_INVALID is false for every index and so turns the control
    // off. LESS_THAN_ZER0 does not look at the length, so index 1 leaves the control on even then.
    void UpdateVariable() {
        const engine::Ref<IntVariable> index = m_controlIndex.Variable();
        if (index && m_selectable) {
            m_selectable->SetInteractable(TestIndex(m_monitorType, index->Value(), m_controlArray.Length()));
        }
    }

    engine::Ref<engine::Selectable> m_selectable;
};

/// Writes a boolean variable from a comparison of an array's length with a number, at each write of the array.
template <class K>
class SetBoolFromArrayLength final : public engine::Component {
public:
    static void Describe(engine::Type<SetBoolFromArrayLength>& type) {
        type.Field("m_boolean", &SetBoolFromArrayLength::m_boolean)
            .Field("m_array", &SetBoolFromArrayLength::m_array)
            .Field("m_operator", &SetBoolFromArrayLength::m_operator)
            .Field("m_value", &SetBoolFromArrayLength::m_value);
    }

    BoolField m_boolean;
    GenericArrayField<K> m_array;
    Ordering m_operator = Ordering::LESS_THAN;
    IntReference m_value;

private:
    // Runs the handler by hand with the current array, as no write has been heard yet. Only the
    // array is listened to; m_value is read again at each test, so a new number counts from the
    // next write of the array.
    void OnEnable() override {
        if (const engine::Ref<GenericArrayVariable<K>> array = m_array.Variable()) OnValueChanged(*array);
        Listen(m_array, *this, &SetBoolFromArrayLength::OnValueChanged);
    }
    void OnDisable() override { StopListening(m_array, *this, &SetBoolFromArrayLength::OnValueChanged); }
    void OnValueChanged(GenericArrayVariable<K>& variable) {
        // The length goes in as the first operand and m_value as the second; swapped, an ordering
        // test would turn round. Compare can also give no answer, and then the boolean keeps what
        // it had.
        if (const std::optional<bool> result = Compare(m_operator, variable.Length(), m_value.Value())) {
            Write(m_boolean, *result);
        }
    }
};

/// Publishes the element at an index in a variable, at each write of the index or of the array. An index outside
/// the array writes nothing.
template <class K>
class SetVariableFromArray final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableFromArray>& type) {
        type.Field("m_target", &SetVariableFromArray::m_target)
            .Field("m_arrayIndex", &SetVariableFromArray::m_arrayIndex)
            .Field("m_array", &SetVariableFromArray::m_array);
    }

    GenericField<K> m_target;
    IntField m_arrayIndex;
    engine::Ref<GenericArrayVariable<K>> m_array;

private:
    // Publishes the current element first, then listens to the index and the array, since a change
    // of either can put another element at the index.
    void OnEnable() override {
        UpdateVariable();
        Listen(m_arrayIndex, *this, &SetVariableFromArray::OnIndexChanged);
        if (m_array) m_array->OnValueChanged().Add(this, &SetVariableFromArray::OnArrayChanged);
    }
    void OnDisable() override {
        StopListening(m_arrayIndex, *this, &SetVariableFromArray::OnIndexChanged);
        if (m_array) m_array->OnValueChanged().Remove(this, &SetVariableFromArray::OnArrayChanged);
    }
    void OnIndexChanged(const std::int32_t&, const std::int32_t&) { UpdateVariable(); }
    void OnArrayChanged(GenericArrayVariable<K>&) { UpdateVariable(); }
    // Shared by enabling and both notifications. It reads the index and the array anew, so it does
    // not matter which of them changed.
    void UpdateVariable() {
        const engine::Ref<IntVariable> index = m_arrayIndex.Variable();
        if (!index || !m_array) return;
        const int i = index->Value();
        // The target keeps the last element that was published when the index is outside: with 3
        // elements, index 2 publishes and index 3 does not. If a KeepIndexWithinArray works on the
        // same index, its correcting write brings another notification, and that one publishes the
        // element.
        if (i >= 0 && i < m_array->Length()) Write(m_target, m_array->Item(i));
    }
};

/// Writes a value into a variable at every click of the button on its own object.
template <class K>
class SetVariableOnClick final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableOnClick>& type) {
        type.Field("m_value", &SetVariableOnClick::m_value).Field("m_target", &SetVariableOnClick::m_target);
    }

    GenericReference<K> m_value;
    GenericField<K> m_target;

private:
    // Only a button on this same object counts. Without one, enabling subscribes to nothing and
    // the component stays idle.
    void OnCreate() override { m_button = GetComponent<engine::Button>(); }
    void OnEnable() override {
        if (m_button) m_button->onClick.Add(this, &SetVariableOnClick::OnClick);
    }
    void OnDisable() override {
        if (m_button) m_button->onClick.Remove(this, &SetVariableOnClick::OnClick);
    }
    // The value is read at the click and not at enabling, so a value changed in between is the one
    // that gets written.
    void OnClick() { Write(m_target, m_value.Value()); }

    engine::Ref<engine::Button> m_button;
};

/// Which pointer event writes, of the pair that a pointer component takes.
enum class PointerMoment { Down, Up, Enter, Exit };

/// Writes a value into a variable as a finger lands on, lifts from, enters or leaves its UI element.
template <class K, PointerMoment moment>
class SetVariableOnPointer final : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerEnterHandler,
                                   public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<SetVariableOnPointer>& type) {
        type.Field("m_target", &SetVariableOnPointer::m_target).Field("m_value", &SetVariableOnPointer::m_value);
    }

    // The object takes all four events whatever `moment` is, and WriteAt lets a single one
    // through. The other three arrive and have no effect.
    void OnPointerDown(const engine::PointerEvent&) override { WriteAt(PointerMoment::Down); }
    void OnPointerUp(const engine::PointerEvent&) override { WriteAt(PointerMoment::Up); }
    void OnPointerEnter(const engine::PointerEvent&) override { WriteAt(PointerMoment::Enter); }
    void OnPointerExit(const engine::PointerEvent&) override { WriteAt(PointerMoment::Exit); }

    GenericField<K> m_target;
    GenericReference<K> m_value;

private:
    // `moment` is fixed by the type, so one instance cannot switch events at run time. Writing on
    // both down and up takes two components.
    void WriteAt(PointerMoment now) const {
        if (now == moment) Write(m_target, m_value.Value());
    }
};

// These aliases fix the moment and leave the kind open, so the scene forms below need to name only
// a kind.
template <class K>
using SetVariableOnPointerDown = SetVariableOnPointer<K, PointerMoment::Down>;
template <class K>
using SetVariableOnPointerUp = SetVariableOnPointer<K, PointerMoment::Up>;
template <class K>
using SetVariableOnPointerEnter = SetVariableOnPointer<K, PointerMoment::Enter>;
template <class K>
using SetVariableOnPointerExit = SetVariableOnPointer<K, PointerMoment::Exit>;

// The forms that scenes hold.
using KeepIndexWithinGameStateArray = KeepIndexWithinArray<Kinds::GameState>;
using KeepIndexWithinMaterialArray = KeepIndexWithinArray<Kinds::Material>;
using KeepIndexWithinPrefabArray = KeepIndexWithinArray<Kinds::Prefab>;
using KeepIndexWithinSpriteArray = KeepIndexWithinArray<Kinds::Sprite>;
using KeepIndexWithinStringArray = KeepIndexWithinArray<Kinds::String>;
using SetBoolFromSpriteArrayIndex = SetBoolFromArrayIndex<Kinds::Sprite>;
using SetBoolFromStringArrayIndex = SetBoolFromArrayIndex<Kinds::String>;
using SetInteractableFromPrefabArrayIndex = SetInteractableFromArrayIndex<Kinds::Prefab>;
using SetBoolFromSpriteArrayLength = SetBoolFromArrayLength<Kinds::Sprite>;
using SetBoolFromStringArrayLength = SetBoolFromArrayLength<Kinds::String>;
using SetColorFromArray = SetVariableFromArray<Kinds::Color>;
using SetGameStateFromArray = SetVariableFromArray<Kinds::GameState>;
using SetMaterialFromArray = SetVariableFromArray<Kinds::Material>;
using SetPrefabFromArray = SetVariableFromArray<Kinds::Prefab>;
using SetSpriteFromArray = SetVariableFromArray<Kinds::Sprite>;
using SetBoolOnClick = SetVariableOnClick<Kinds::Bool>;
using SetGameObjectOnClick = SetVariableOnClick<Kinds::GameObject>;
using SetGameStateOnClick = SetVariableOnClick<Kinds::GameState>;
using SetPrefabOnClick = SetVariableOnClick<Kinds::Prefab>;
using SetGameObjectOnPointerDown = SetVariableOnPointerDown<Kinds::GameObject>;
using SetPrefabOnPointerDown = SetVariableOnPointerDown<Kinds::Prefab>;
using SetPrefabOnPointerUp = SetVariableOnPointerUp<Kinds::Prefab>;
using SetSpriteOnPointerUp = SetVariableOnPointerUp<Kinds::Sprite>;
using SetStringOnPointerDown = SetVariableOnPointerDown<Kinds::String>;

}  // namespace Variables
