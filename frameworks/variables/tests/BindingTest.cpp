/*
 * Checks the components that tie variables, arrays and scene objects together. The fixtures hold a
 * shared index and arrays; a test adds a component, whose fields are set in the callback given to
 * AddComponent, then writes the variables and looks at what the component wrote back. Several
 * tests also count the change events, since a write of the value already held is heard too and a
 * correction that feeds itself would show up there.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/bindings/ArrayBindings.h"
#include "frameworks/variables/objects/ObjectBindings.h"
#include "frameworks/variables/tests/Shelf.h"

namespace Variables {
namespace {

using testing::ElementsAre;

// The index and the string array that most string tests bind their components to; the array starts
// empty.
struct Bindings : KitTest {
    IntVariable& index = engine::MakeAsset<IntVariable>();
    StringArrayVariable& names = engine::MakeAsset<StringArrayVariable>();

    // Fill(3) gives "a", "b", "c". It makes one write for the length and one for each item, which
    // matters where events are counted.
    void Fill(int count) {
        names.SetLength(count);
        for (int i = 0; i < count; ++i) names.SetItem(i, std::string(1, char('a' + i)));
    }

    KeepIndexWithinStringArray& Keeper(IndexKeeping mode) {
        return engine::SceneObject::Create("Keeper").AddComponent<KeepIndexWithinStringArray>([&](auto& keeper) {
            keeper.m_mode = mode;
            keeper.m_integer.m_variable = index;
            keeper.m_array = names;
        });
    }
};

// Wrapping goes to the opposite end and is no remainder: with three items 7 becomes 0, where 7
// modulo 3 would be 1, and -5 becomes 2, the last index. Clamping goes to the nearer end, so -4
// becomes 0 and 9 becomes 2.
TEST_F(Bindings, AnIndexIsKeptInsideItsArrayByWrappingOrClamping) {
    const struct {
        IndexKeeping mode;
        int written, kept;
    } cases[] = {{IndexKeeping::WRAP, -1, 2}, {IndexKeeping::WRAP, 3, 0},   {IndexKeeping::WRAP, 7, 0},
                 {IndexKeeping::WRAP, -5, 2}, {IndexKeeping::CLAMP, -4, 0}, {IndexKeeping::CLAMP, 9, 2},
                 {IndexKeeping::CLAMP, 1, 1}};
    Fill(3);
    for (auto [mode, written, kept] : cases) {
        KeepIndexWithinStringArray& keeper = Keeper(mode);
        index.SetValue(written);
        EXPECT_EQ(index.Value(), kept) << "mode " << int(mode) << ", written " << written;
        // The keeper has to go before the next case, or keepers of two modes would both correct
        // the same index.
        engine::DestroyNow(&keeper.object());
    }

    Fill(5);
    Keeper(IndexKeeping::CLAMP);
    index.SetValue(4);
    // Index 4 was inside five items; with two left the last index is 1, and the keeper moves it
    // there without a write to the index from the test.
    names.SetLength(2);
    EXPECT_EQ(index.Value(), 1) << "a shorter array corrects the index too";
}

// No index is inside an empty array, so a keeper that tried to correct one would answer its own
// write again and again.
TEST_F(Bindings, AnEmptyArrayLeavesTheIndexAloneInsteadOfCorrectingItWithoutEnd) {
    Keeper(IndexKeeping::WRAP);
    int writes = 0;
    index.OnValueChanged().Add(engine::Callback<int, int>::Unowned([&] { ++writes; }));
    index.SetValue(5);
    names.SetLength(0);
    EXPECT_EQ(index.Value(), 5);
    // The one write is the test's own; setting the length, which is 0 already, brings no
    // correction.
    EXPECT_EQ(writes, 1);
}

// The expected values follow the answers, not the names of the enumerators. Over four items,
// LESS_THAN_ZER0 gives true for the indices above 0, MORE_THAN_SIZE for those below the last one,
// 3, and GENERALLY_INVALID for those inside. Index 3 thus gives true, false, true.
TEST_F(Bindings, AnIndexIsTestedAgainstTheArraysLength) {
    const struct {
        int index;
        bool beforeIt, afterIt, inside;
    } cases[] = {{0, false, true, true}, {3, true, false, true}, {4, true, false, false}, {-1, false, true, false}};
    Fill(4);
    BoolVariable& flag = engine::MakeAsset<BoolVariable>();
    for (auto [at, beforeIt, afterIt, inside] : cases) {
        index.SetValue(at);
        std::vector<bool> results;
        for (IndiceMonitorType test : {IndiceMonitorType::LESS_THAN_ZER0, IndiceMonitorType::MORE_THAN_SIZE,
                                       IndiceMonitorType::GENERALLY_INVALID}) {
            auto& setter = engine::SceneObject::Create("Test").AddComponent<SetBoolFromStringArrayIndex>([&](auto& c) {
                c.m_monitorType = test;
                c.m_controlIndex.m_variable = index;
                c.m_controlArray = StringArrayReference(names);
                c.m_boolean.m_variable = flag;
            });
            results.push_back(flag.Value());
            // A setter left alive would still be tied to the shared index and flag, and could
            // write into the results of the next one.
            engine::DestroyNow(&setter.object());
        }
        EXPECT_THAT(results, ElementsAre(beforeIt, afterIt, inside)) << "index " << at;
    }
    // 7 is none of the enumerators, and gives false even for index 1 of 4, which is inside.
    EXPECT_FALSE(TestIndex(IndiceMonitorType{7}, 1, 4));
}

TEST_F(Bindings, ALengthIsComparedAtEveryWriteOfTheArray) {
    BoolVariable& any = engine::MakeAsset<BoolVariable>();
    int writes = 0;
    any.OnValueChanged().Add(engine::Callback<bool, bool>::Unowned([&] { ++writes; }));
    engine::SceneObject::Create("Test").AddComponent<SetBoolFromStringArrayLength>([&](auto& c) {
        c.m_boolean.m_variable = any;
        c.m_array.m_variable = names;
        c.m_operator = Ordering::GREATER_THAN;
    });
    EXPECT_FALSE(any.Value());
    Fill(1);
    EXPECT_TRUE(any.Value());
    names.SetItem(0, "same length");
    names.SetLength(0);
    EXPECT_FALSE(any.Value());
    // One write comes from enabling, two from Fill(1) for length and item, one from the item set
    // again and one from the length 0. The result changed only twice, so the writes do not depend
    // on a change.
    EXPECT_EQ(writes, 5);
}

TEST_F(Bindings, TheElementAtTheIndexIsPublishedAndAnIndexOutsideWritesNothing) {
    StringVariable& chosen = engine::MakeAsset<StringVariable>();
    Fill(3);
    // The index is outside before the component exists, so that enabling it is tested as well.
    index.SetValue(-1);
    int writes = 0;
    chosen.OnValueChanged().Add(engine::Callback<std::string, std::string>::Unowned([&] { ++writes; }));
    engine::SceneObject::Create("Test").AddComponent<SetVariableFromArray<Kinds::String>>([&](auto& c) {
        c.m_target.m_variable = chosen;
        c.m_arrayIndex.m_variable = index;
        c.m_array = names;
    });
    EXPECT_EQ(writes, 0);
    index.SetValue(2);
    EXPECT_EQ(chosen.Value(), "c");
    // The index does not move here; a write to the array alone must publish the element again.
    names.SetItem(2, "z");
    EXPECT_EQ(chosen.Value(), "z");
}

TEST_F(Bindings, AClickWritesEveryTimeAlsoTheValueHeld) {
    BoolVariable& open = engine::MakeAsset<BoolVariable>();
    int writes = 0;
    open.OnValueChanged().Add(engine::Callback<bool, bool>::Unowned([&] { ++writes; }));
    engine::SceneObject& door = engine::SceneObject::Create("Door");
    auto& button = door.AddComponent<engine::Button>();
    door.AddComponent<SetBoolOnClick>([&](auto& c) {
        c.m_value = BoolReference(true);
        c.m_target.m_variable = open;
    });
    button.Click();
    button.Click();
    EXPECT_TRUE(open.Value());
    // The second click writes true over true, and the listener still hears it.
    EXPECT_EQ(writes, 2);
}

// Adds an array of scene objects; Shown gives their own active flags in the array's order.
struct ObjectBindings : Bindings {
    GameObjectArrayVariable& screens = engine::MakeAsset<GameObjectArrayVariable>();

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < screens.Length(); ++i) shown.push_back(screens.Item(i)->activeSelf());
        return shown;
    }
};

TEST_F(ObjectBindings, OnlyTheObjectAtTheIndexIsShownAndTheIndexIsKeptInside) {
    screens.SetLength(3);
    for (int i = 0; i < 3; ++i) screens.SetItem(i, engine::SceneObject::Create("Screen"));
    index.SetValue(7);
    std::vector<std::pair<int, int>> heard;
    index.OnValueChanged().Add(
        engine::Callback<int, int>::Unowned([&](int now, int before) { heard.emplace_back(now, before); }));
    auto& chooser = engine::SceneObject::Create("Chooser").AddComponent<SetActiveFromArray>([&](auto& c) {
        c.m_targetIndex.m_variable = index;
        c.m_targetArray = GameObjectArrayReference(screens);
    });
    EXPECT_EQ(Shown(), (std::vector{false, false, true}));
    // Enabling corrects 7 to 2, the last of three, with a single write; the pair is the new value
    // and the old one.
    EXPECT_THAT(heard, ElementsAre(std::pair(2, 7)));
    index.SetValue(-1);
    // -1 goes to 0, the nearer end, so this component clamps and does not wrap.
    EXPECT_EQ(Shown(), (std::vector{true, false, false}));

    // With no objects there is no index to keep: nothing is written, however often it is asked.
    chooser.SetEnabled(false);
    screens.SetLength(0);
    index.SetValue(4);
    // Drops the test's own write of 4, so that what is heard below comes from enabling and from
    // the write of 5.
    heard.clear();
    chooser.SetEnabled(true);
    index.SetValue(5);
    EXPECT_THAT(heard, ElementsAre(std::pair(5, 4)));
}

TEST_F(ObjectBindings, AnObjectIsShownWhileAllConditionsHoldOrTheOtherWayRound) {
    BoolVariable& first = engine::MakeAsset<BoolVariable>();
    BoolVariable& second = engine::MakeAsset<BoolVariable>();
    first.SetValue(true);
    second.SetValue(true);
    engine::SceneObject& hint = engine::SceneObject::Create("Hint");
    auto& rule = engine::SceneObject::Create("Rule").AddComponent<SetActiveFromBooleans>([&](auto& c) {
        c.m_gameObject = hint;
        c.m_conditions.resize(2);
        c.m_conditions[0].m_variable = first;
        c.m_conditions[1].m_variable = second;
        // With false as the value to set, the object is hidden while both conditions hold and
        // shown as soon as one fails.
        c.m_valueToSet = BoolReference(false);
    });
    EXPECT_FALSE(hint.activeSelf());
    second.SetValue(false);
    EXPECT_TRUE(hint.activeSelf());

    rule.SetEnabled(false);
    rule.m_conditions.clear();
    rule.m_valueToSet = BoolReference(true);
    // Hidden by hand, since the object was still shown from before and the last check would pass
    // without the rule doing anything.
    hint.SetActive(false);
    rule.SetEnabled(true);
    EXPECT_TRUE(hint.activeSelf()) << "no conditions count as all holding";
}

TEST_F(ObjectBindings, ARecordedSpawnReplacesTheCopyBeforeIt) {
    engine::SceneObject& sticker = engine::SceneObject::Create("Sticker");
    GameObjectVariable& placed = engine::MakeAsset<GameObjectVariable>();
    engine::SceneObject& tray = engine::SceneObject::Create("Tray");
    auto& spawner = tray.AddComponent<SpawnPrefab>([&](auto& c) {
        c.m_prefabSource = PrefabReference(engine::Ref(sticker));
        c.m_prefabInstanceParent = tray.transform();
    });
    spawner.Spawn();
    spawner.Spawn();
    EXPECT_EQ(tray.transform().ChildCount(), 2) << "unrecorded copies stay";

    // From here on the spawner records its copy in `placed`. The two copies made before were not
    // recorded, so nothing replaces them.
    spawner.m_prefabInstance = placed;
    spawner.Spawn();
    const engine::Ref<engine::SceneObject> first = placed.Value();
    spawner.Spawn();
    // A frame is run before looking, so that the removal of the replaced copy is complete.
    test.Step();
    EXPECT_FALSE(first);
    // Two unrecorded copies and the latest recorded one; without the replacement there would be
    // four.
    EXPECT_EQ(tray.transform().ChildCount(), 3);
    EXPECT_EQ(&placed.Value()->transform().parent()->object(), &tray);
}

TEST_F(ObjectBindings, AReparentedObjectTakesTheParentsLayerSaveWherePreserved) {
    engine::SceneObject& slot = engine::SceneObject::Create("Slot");
    // A layer other than 0, which the untouched objects have, so that a layer taken over can be
    // told from one that was kept.
    slot.SetLayer(5);
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    hat.transform().SetLocalScale({2, 2, 2});
    hat.transform().SetLocalPosition({3, 0, 0});
    engine::SceneObject& brim = hat.AddChild("Brim");
    engine::SceneObject& badge = hat.AddChild("Badge");
    badge.AddComponent<PreserveLayer>();
    engine::SceneObject& pin = badge.AddChild("Pin");

    // With false as the last argument, the object's own scale and position are reset as well: from
    // (2, 2, 2) to (1, 1, 1) and from (3, 0, 0) to the parent's origin.
    SetGameObjectParent::ReparentGameObject(hat, slot.transform(), false);
    EXPECT_EQ(hat.transform().localScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(hat.transform().localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(hat.layer(), 5);
    EXPECT_EQ(brim.layer(), 5);
    EXPECT_EQ(badge.layer(), 0);
    // The pin has no PreserveLayer of its own; the one on its parent, the badge, shields what
    // hangs below it too.
    EXPECT_EQ(pin.layer(), 0);
}

}  // namespace
}  // namespace Variables
