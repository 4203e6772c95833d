/*
 * Pins down how variable assets behave when they are loaded, written, reset, referenced and cloned
 * for one object. The tests take assets from authored content through `shelf` or new ones from
 * `engine::MakeAsset`, hang handlers on the change event, and compare what was heard with the
 * value left behind. Errors that a test provokes in the log are announced to `test.log` before the
 * step that causes them.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/tests/Shelf.h"
#include "frameworks/variables/values/BaseVariable.h"
#include "frameworks/variables/values/CopyArrayToVariable.h"
#include "testing/fixture/HeapGrowth.h"

namespace Variables {
namespace {

using engine::Json;
using testing::ElementsAre;

/// Records every write of an int variable as (current, previous, value read inside the handler).
struct Ear {
    // The handler keeps `this` and `variable` by address, so neither may move or die before the
    // last write. The value is read inside the handler because it can differ from `now`: after a
    // nested write it is already the newer one.
    void Hear(IntVariable& variable) {
        variable.OnValueChanged().Add(engine::Callback<int, int>::Unowned(
            [this, &variable](int now, int before) { heard.push_back({now, before, variable.Value()}); }));
    }
    std::vector<std::array<int, 3>> heard;
};

using Writes = std::vector<std::array<int, 3>>;

struct VariableAssets : KitTest {};

TEST_F(VariableAssets, LoadAsAssetsUnderBothCopiesNamesAndTakeTheirCurrentValueAsInitial) {
    // The two entries use different namespaces, and both load as kit variables. Loading puts the
    // current value over the initial one, so after the write of 5 the reset gives 3, not 9.
    shelf.Put("Lives", {{"type", "Com.Quillstep.Varnel.IntVariable"}, {"m_initialValue", 9}, {"m_currentValue", 3}})
        .Put("Title", {{"type", "Com.Quillstep.ARSelfieApp.StringVariable"}, {"m_currentValue", "Hello"}});
    IntVariable& lives = shelf.Get<IntVariable>("Lives");
    EXPECT_EQ(lives.Value(), 3);
    lives.SetValue(5);
    lives.ResetToInitialValue();
    EXPECT_EQ(static_cast<int>(lives), 3) << "the authored initial value never takes effect";
    EXPECT_EQ(shelf.Get<StringVariable>("Title").Value(), "Hello");

    shelf.Put("Muted", {{"type", "BoolVariable"}, {"_value", true}});
    PlainBoolVariable& copy = engine::MakeAsset<PlainBoolVariable>();
    // This overload copies the value out of the other asset, so `copy` holds a true of its own.
    copy.SetValue(shelf.Get<PlainBoolVariable>("Muted"));
    EXPECT_TRUE(copy.value()) << "the plain variable beside the kit";
}

TEST_F(VariableAssets, EveryWriteIsHeardOnceAndAResetIsNot) {
    IntVariable& score = engine::MakeAsset<IntVariable>();
    Ear ear;
    ear.Hear(score);
    score.SetValue(4);
    // Writing 4 over 4 still raises and adds the row {4, 4, 4}, so a listener cannot take a call
    // as proof that the value differs.
    score.SetValue(4);
    score.ResetToInitialValue();
    EXPECT_EQ(score.Value(), 0);
    EXPECT_EQ(ear.heard, (Writes{{4, 0, 4}, {4, 4, 4}}));

    SpriteVariable& sprite = engine::MakeAsset<SpriteVariable>();
    int heardNone = 0;
    sprite.OnValueChanged().Add(engine::Callback<engine::Ref<engine::Sprite>, engine::Ref<engine::Sprite>>::Unowned(
        [&](const engine::Ref<engine::Sprite>& now, const auto&) { heardNone += !now; }));
    // Null is a value like any other here: the write raises once, and the handler receives a null
    // `now`.
    sprite.SetValue(nullptr);
    EXPECT_EQ(heardNone, 1);
}

TEST_F(VariableAssets, AWriteFromAListenerNestsInsideTheWriteThatCalledIt) {
    IntVariable& index = engine::MakeAsset<IntVariable>();
    Ear before;
    before.Hear(index);
    // Corrects every negative write, as the index-keeping components do.
    index.OnValueChanged().Add(engine::Callback<int, int>::Unowned([&](int now, int) {
        // The test for a negative value ends the recursion: the nested call arrives with 0 and
        // writes nothing.
        if (now < 0) index.SetValue(0);
    }));
    Ear after;
    after.Hear(index);
    // Handlers run in the order they were added. `before` hears -1, the corrector writes 0, and
    // that inner raise passes through both ears before the outer one goes on. So `after` gets {0,
    // -1, 0} first and then {-1, 0, 0}, where `now` is stale but the value read is 0.
    index.SetValue(-1);
    EXPECT_EQ(before.heard, (Writes{{-1, 0, -1}, {0, -1, 0}}));
    EXPECT_EQ(after.heard, (Writes{{0, -1, 0}, {-1, 0, 0}})) << "the outer write reaches it last, with its own values";
}

TEST_F(VariableAssets, AChainOfWritesWithoutEndIsCutOffWithAnError) {
    IntVariable& counter = engine::MakeAsset<IntVariable>();
    // Each call writes one more than it heard, so 1 leads to 2, then 3, each write nested in the
    // one before, until the chain is stopped.
    counter.OnValueChanged().Add(engine::Callback<int, int>::Unowned([&](int now, int) { counter.SetValue(now + 1); }));
    test.log.ExpectError("without end");
    counter.SetValue(1);
    // Only a lower bound is tested, so the permitted depth may change as long as a chain still
    // gets past 50.
    EXPECT_GT(counter.Value(), 50);
    // The endless handler has to go first, or writing 7 would start the chain again.
    counter.OnValueChanged().Clear();
    counter.SetValue(7);
    EXPECT_EQ(counter.Value(), 7) << "writes work again once the chain has unwound";
}

TEST_F(VariableAssets, ListenersThatLeaveDuringAWriteHearItAndNoLaterOne) {
    BoolVariable& lit = engine::MakeAsset<BoolVariable>();
    std::vector<engine::Ref<engine::SceneObject>> lamps;
    // Added ahead of the lamps' components, so it runs first in the raise and disables them before
    // their turn. It reads `lamps` when called, by which time the list has been filled.
    lit.OnValueChanged().Add(engine::Callback<bool, bool>::Unowned([&] {
        for (const auto& lamp : lamps) lamp->RequireComponent<SetActiveFromVariable>().SetEnabled(false);
    }));
    for (const char* name : {"Lamp", "Other lamp"}) {
        engine::SceneObject& lamp = engine::SceneObject::Create(name);
        lamp.AddComponent<SetActiveFromVariable>([&](auto& binding) {
            binding.m_isActive.m_variable = lit;
            binding.m_target = GameObjectReference(engine::Ref(lamp.AddChild("Light")));
        });
        lamps.push_back(lamp);
    }
    const auto light = [&](int i) { return lamps.at(i)->transform().Child(0).object().activeSelf(); };
    lit.SetValue(true);
    EXPECT_TRUE(light(0) && light(1)) << "a raise reaches the listeners that it began with";
    EXPECT_EQ(lit.OnValueChanged().HandlerCount(), 1) << "removed by receiver and handler";
    // Neither component is on the event any more, so writing false leaves the lights as the first
    // write set them.
    lit.SetValue(false);
    EXPECT_TRUE(light(0) && light(1));
}

TEST_F(VariableAssets, ArraysResizeWithZeroValuesAndRefuseBadWritesSilently) {
    QuaternionArrayVariable& turns = engine::MakeAsset<QuaternionArrayVariable>();
    int events = 0;
    turns.OnValueChanged().Add(engine::Callback<QuaternionArrayVariable&>::Unowned([&] { ++events; }));
    turns.SetLength(1);
    EXPECT_EQ(turns.Item(0).w, 0) << "grown elements are zeros, not the identity rotation";
    EXPECT_THROW(turns.Item(1), std::out_of_range);
    EXPECT_THROW(turns.SetItem(-1, {}), std::out_of_range);
    EXPECT_THROW(turns.SetLength(-1), std::invalid_argument);
    // The length is checked before the resize, so refusing two billion elements must cost less
    // than 1 MiB (1 << 20 bytes).
    EXPECT_LT(rig::HeapGrowthDuring([&] { EXPECT_THROW(turns.SetLength(2'000'000'000), std::invalid_argument); }),
              1u << 20);
    // The first `SetLength(1)` raised once, the three refused writes threw before reaching
    // `Raise`, and this call adds the second event.
    turns.SetLength(1);
    EXPECT_EQ(events, 2) << "refused writes raise nothing; the same length is heard";

    StringArrayVariable& names = engine::MakeAsset<StringArrayVariable>();
    names.SetLength(3);
    for (int i = 0; i < 3; ++i) names.SetItem(i, std::string(1, char('a' + i)));
    // Shrinking to 2 drops "c" for good: growing to 4 adds two zero values and does not bring it
    // back.
    names.SetLength(2);
    names.SetLength(4);
    EXPECT_THAT(names.m_currentValue, ElementsAre("a", "b", "", ""));
}

TEST_F(VariableAssets, AnArrayResetRestoresTheLoadedElementsAsACopyOfItsOwn) {
    // Loading replaces the authored "x" with "a" and "b", which is what both resets return to.
    shelf.Put("Names", {{"type", "Com.Quillstep.Varnel.StringArrayVariable"},
                        {"m_initialValue", Json::Array({"x"})},
                        {"m_currentValue", Json::Array({"a", "b"})}});
    StringArrayVariable& names = shelf.Get<StringArrayVariable>("Names");
    names.SetLength(0);
    names.ResetToInitialValue();
    // Writes into the list that was just restored. If the reset shared storage with the initial
    // value, the second reset would give "z", "b".
    names.SetItem(0, "z");
    names.ResetToInitialValue();
    EXPECT_THAT(names.m_currentValue, ElementsAre("a", "b"));
}

TEST_F(VariableAssets, ReferencesReadAConstantTheSharedVariableOrTheirObjectsCopy) {
    FloatVariable& shared = engine::MakeAsset<FloatVariable>();
    shared.SetValue(2);
    InstanceVariables& source = engine::SceneObject::Create("Sticker").AddComponent<InstanceVariables>();

    FloatReference constant(0.5f);
    // Naming a variable does not change the mode, so this reference still reads 0.5 and not 2.
    constant.m_variable = shared;
    FloatReference unknownMode(1.5f);
    // A mode outside the known ones falls back to the constant.
    unknownMode.m_mode = GenericReferenceMode{3};
    const FloatReference fromVariable(shared);
    const FloatReference fromInstance(shared, source);
    EXPECT_EQ(constant.Value(), 0.5f);
    EXPECT_EQ(unknownMode.Value(), 1.5f);
    EXPECT_EQ(source.InstanceCount(), 0) << "constants make no copy";

    // The first read makes the clone, which starts from 2. It has to come before the write of 3,
    // or the clone would start from 3.
    EXPECT_EQ(fromInstance.Value(), 2);
    shared.SetValue(3);
    EXPECT_EQ(fromVariable.Value(), 3);
    EXPECT_EQ(fromInstance.Value(), 2) << "the copy was made before the change";
    EXPECT_EQ(source.InstanceCount(), 1);

    // Unset constants have alpha 0 and w 0: the color is fully transparent, and the quaternion is
    // not the identity rotation.
    EXPECT_EQ(ColorReference().Value().a, 0);
    EXPECT_EQ(QuaternionReference().Value().w, 0);
    FloatReference missing;
    missing.m_mode = GenericReferenceMode::USE_VARIABLE;
    EXPECT_THROW(missing.Value(), engine::AbsentObject);
    missing.m_mode = GenericReferenceMode::USE_INSTANCE_VARIABLE;
    // The variable is present now, so it is the absent source that makes the read throw.
    missing.m_variable = shared;
    EXPECT_THROW(missing.Value(), engine::AbsentObject);
    EXPECT_THROW(StringArrayReference().Length(), engine::AbsentObject) << "no constant array is no empty one";

    auto letters = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
    // The reference holds the same list, not a copy, so the element pushed afterwards is seen
    // through it.
    const StringArrayReference kept(letters);
    letters->push_back("b");
    EXPECT_EQ(kept.Length(), 2);
    EXPECT_EQ(kept.Item(1), "b");
}

TEST_F(VariableAssets, FieldsOfOneSourceShareACopyThatTheSharedAssetNeverHears) {
    BoolVariable& shared = engine::MakeAsset<BoolVariable>();
    int sharedHeard = 0;
    shared.OnValueChanged().Add(engine::Callback<bool, bool>::Unowned([&] { ++sharedHeard; }));
    engine::SceneObject& sticker = engine::SceneObject::Create("Sticker");
    InstanceVariables& source = sticker.AddComponent<InstanceVariables>();

    BoolField first, second, plain;
    for (BoolField* field : {&first, &second}) {
        field->m_variable = shared;
        field->m_source = source;
        field->m_useInstanceVariable = true;
    }
    // `plain` has a source as well, but its `m_useInstanceVariable` stays false, so the source is
    // not asked.
    plain.m_variable = shared;
    plain.m_source = source;
    EXPECT_FALSE(source.DoesInstanceExist(plain.m_variable));
    EXPECT_EQ(plain.Variable(), &shared);
    EXPECT_FALSE(source.DoesInstanceExist(plain.m_variable)) << "a field without instance use makes no copy";

    int copyHeard = 0;
    // This lookup makes the clone. `second` then finds the same table entry, so its write reaches
    // the handler added through `first`.
    first.Variable()->OnValueChanged().Add(engine::Callback<bool, bool>::Unowned([&] { ++copyHeard; }));
    second.Variable()->SetValue(true);
    EXPECT_EQ(first.Variable(), second.Variable());
    EXPECT_TRUE(first.Variable()->Value());
    EXPECT_FALSE(shared.Value());
    EXPECT_EQ(copyHeard, 1);
    EXPECT_EQ(sharedHeard, 0);

    // A copy of the object shares the copies that existed; another object makes its own.
    engine::SceneObject& twin = engine::Clone(sticker);
    // The stored values are references, so the twin's table names the very clone made above, and a
    // write to it shows on both objects.
    EXPECT_EQ(twin.RequireComponent<InstanceVariables>().GetInstance(plain.m_variable), first.Variable());
    InstanceVariables& other = engine::SceneObject::Create("Other").AddComponent<InstanceVariables>();
    EXPECT_NE(other.GetInstance(plain.m_variable), first.Variable());
    // `Require` refuses the null reference before a key is taken, so no entry is added.
    EXPECT_THROW(other.GetInstance(engine::Ref<BoolVariable>()), engine::AbsentObject);

    BoolField sourceless;
    sourceless.m_useInstanceVariable = true;
    sourceless.m_variable = shared;
    EXPECT_THROW(sourceless.Variable(), engine::AbsentObject);
}

TEST_F(VariableAssets, AnObjectsCopyStartsFromTheSharedValueOfItsMomentAndResetsToIt) {
    shelf.Put("Stars", {{"type", "Com.Quillstep.Varnel.IntVariable"}, {"m_currentValue", 1}});
    IntVariable& shared = shelf.Get<IntVariable>("Stars");
    shared.SetValue(4);
    InstanceVariables& source = engine::SceneObject::Create("Sticker").AddComponent<InstanceVariables>();
    // The clone takes 4 as both its current and its initial value, so 7 resets to 4, while the
    // shared asset still resets to its loaded 1.
    const engine::Ref<IntVariable> copy = source.GetInstance(engine::Ref<IntVariable>(shared));
    copy->SetValue(7);
    copy->ResetToInitialValue();
    EXPECT_EQ(copy->Value(), 4) << "the copy's initial value is the shared value when it was made";
    shared.ResetToInitialValue();
    EXPECT_EQ(shared.Value(), 1);

    const engine::Ref<IntVariable> copyOfCopy = source.GetInstance(copy);
    EXPECT_NE(copyOfCopy, copy) << "a copy asked for is keyed by its own identity";
    EXPECT_EQ(copyOfCopy->Value(), 4);
    EXPECT_EQ(source.InstanceCount(), 2);
}

TEST_F(VariableAssets, StoredInstanceListsRebuildUpToTheShorterAndStopAtARepeatedKey) {
    shelf.Put("A", {{"type", "Com.Quillstep.Varnel.IntVariable"}})
        .Put("B", {{"type", "Com.Quillstep.Varnel.IntVariable"}});
    test.log.ExpectError("twice");
    Load(Json::Parse(R"([
        {"name": "Three keys", "components": [{"type": "Com.Quillstep.Varnel.InstanceVariables",
            "m_keys": [1, 2, 3], "m_values": ["@A", "@B"]}]},
        {"name": "Repeated", "components": [{"type": "Com.Quillstep.Varnel.InstanceVariables",
            "m_keys": [1, 1], "m_values": ["@A", "@B"]}]}])"));
    // Three keys against two values make two pairs, and key 3 is dropped without an error. In the
    // other object the first pair stays and the repeated key is logged.
    EXPECT_EQ(test.Find<InstanceVariables>("Three keys").InstanceCount(), 2);
    EXPECT_EQ(test.Find<InstanceVariables>("Repeated").InstanceCount(), 1);
}

TEST_F(VariableAssets, ACopiedArrayIsOneLengthWriteAndOneWritePerElement) {
    StringArrayVariable& names = engine::MakeAsset<StringArrayVariable>();
    int events = 0;
    names.OnValueChanged().Add(engine::Callback<StringArrayVariable&>::Unowned([&] { ++events; }));
    engine::SceneObject& holder = engine::SceneObject::Create("Names");
    auto& copy = holder.AddComponent<CopyArrayToVariable<Kinds::String>>([&](auto& component) {
        component.m_source = std::vector<std::string>{"x", "y"};
        component.m_destination.m_variable = names;
    });
    static_cast<void>(copy);
    // The copying is done in `OnStart`, so `names` is filled only by this step: one event for the
    // length of 2 and two for the elements make 3.
    test.Step();
    EXPECT_THAT(names.m_currentValue, ElementsAre("x", "y"));
    EXPECT_EQ(events, 3);
}

}  // namespace
}  // namespace Variables
