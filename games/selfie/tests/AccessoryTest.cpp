// Which accessories stay worn, and which moved parts go back, as sequences of wears with exact outcomes.
#include <gmock/gmock.h>

#include "frameworks/variables/events/EventListener.h"
#include "frameworks/variables/events/GameEvent.h"
#include "frameworks/variables/states/GameState.h"
#include "games/selfie/Register.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/accessories/AccessoryTasks.h"
#include "games/selfie/accessories/DressUp.h"
#include "games/selfie/accessories/WornAccessories.h"
#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/ui/Button.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Accessory = WornAccessories::Accessory;

// Instance numbers stand for themselves; data 1 is a hat that glasses (2), a priority sticker (3) and a priority
// crown (4) may join. A mask (5) takes nothing, and a prop (6) has no description. A bow is a priority sticker that
// glasses may join.
Accessory Hat(int instance) { return {instance, 1, true, false, {2, 3, 4}}; }
Accessory Glasses(int instance) { return {instance, 2, true, false, {}}; }
Accessory Sticker(int instance) { return {instance, 3, true, true, {}}; }
// Shares data 3 with the sticker, so a hat accepts both alike; what differs is the list each
// brings once its priority makes it the base.
Accessory Bow(int instance) { return {instance, 3, true, true, {2}}; }
Accessory Crown(int instance) { return {instance, 4, true, true, {}}; }
// Lists the hat although the hat does not list it, so a hat followed by a mask is still a
// replacement: the worn one's list is what counts.
Accessory Mask(int instance) { return {instance, 5, true, false, {1}}; }
// Carries the hat's data number and lists glasses, so in the row of Prop(1), Glasses(2) the
// missing description alone keeps the two apart.
Accessory Prop(int instance) { return {instance, 1, false, false, {2}}; }

// The worn list is compared in order, since its first entry is the base for the next wear. For
// Hat(1), Bow(2), Glasses(3): the hat lists data 3 and the bow has priority, giving [2, 1]. The
// bow is now the base and lists data 2, so the glasses join it and the hat leaves, giving [2, 3].
// With a sticker in place of the bow the base's list is empty, so 2 and 1 both leave.
TEST(WornAccessories, KeepsAtMostTwoWithTheBaseAndPriorityFirst) {
    const struct {
        const char* name;
        std::vector<Accessory> wears;
        std::vector<int> worn;
        std::vector<int> lastLeaving;
    } cases[] = {
        {"one alone", {Hat(1)}, {1}, {}},
        {"a compatible second", {Hat(1), Glasses(2)}, {1, 2}, {}},
        {"a priority second goes first", {Hat(1), Sticker(2)}, {2, 1}, {}},
        {"a second replaces the second", {Hat(1), Glasses(2), Glasses(3)}, {1, 3}, {2}},
        {"a priority one added to two", {Hat(1), Glasses(2), Sticker(3)}, {3, 1}, {2}},
        {"a priority one shown first is the base that the next is measured against",
         {Hat(1), Sticker(2), Crown(3)},
         {3},
         {2, 1}},
        {"so its own list decides, and the hat goes", {Hat(1), Bow(2), Glasses(3)}, {2, 3}, {1}},
        {"and without the newcomer in it, both go", {Hat(1), Sticker(2), Glasses(3)}, {3}, {2, 1}},
        {"an incompatible one replaces one", {Hat(1), Mask(2)}, {2}, {1}},
        {"an incompatible one replaces base and second", {Hat(1), Glasses(2), Mask(3)}, {3}, {1, 2}},
        {"an incompatible one replaces [priority, base]", {Hat(1), Sticker(2), Mask(3)}, {3}, {2, 1}},
        {"compatibility is the base's list, not the newcomer's", {Glasses(1), Hat(2)}, {2}, {1}},
        {"a base without its description takes nothing", {Prop(1), Glasses(2)}, {2}, {1}},
        {"a newcomer without its description joins nothing", {Hat(1), Prop(2)}, {2}, {1}},
    };
    for (const auto& [name, wears, worn, lastLeaving] : cases) {
        // A fresh set for each row keeps the rows independent, and leaving ends up holding what
        // the last wear alone pushed out, in the order it was worn.
        WornAccessories accessories;
        std::vector<int> leaving;
        for (const Accessory& accessory : wears) leaving = accessories.Wear(accessory);
        EXPECT_EQ(accessories.Worn(), worn) << name;
        EXPECT_EQ(leaving, lastLeaving) << name;
        EXPECT_EQ(accessories.Last(), wears.back().instance) << name;
    }
}

// The priority sticker makes the list [2, 1], so taking off 1 removes the second entry. An
// instance that is not worn gives an empty list and changes nothing. Last returns to 0 once
// nothing is worn, so 0 must not be used as an instance number.
TEST(WornAccessories, TakingOffLeavesTheOtherAsTheBase) {
    WornAccessories accessories;
    accessories.Wear(Hat(1));
    accessories.Wear(Sticker(2));
    EXPECT_THAT(accessories.TakeOff(1), ElementsAre(1));
    EXPECT_THAT(accessories.Worn(), ElementsAre(2));
    EXPECT_EQ(accessories.Last(), 2);
    EXPECT_THAT(accessories.TakeOff(7), IsEmpty()) << "not worn";
    EXPECT_THAT(accessories.TakeOff(2), ElementsAre(2));
    EXPECT_THAT(accessories.Worn(), IsEmpty());
    EXPECT_EQ(accessories.Last(), 0);
}

// Parts are recorded as a part number followed by the instance that owns it. The hat and glasses
// both leave for the mask, and their parts come back in the order of recording, not grouped by
// owner: 12 belongs to the hat but follows 20.
TEST(WornAccessories, EveryMovedPartOfEachLeavingAccessoryGoesBack) {
    WornAccessories accessories;
    accessories.Wear(Hat(1));
    accessories.RecordMovedPart(10, 1);
    accessories.RecordMovedPart(11, 1);
    accessories.Wear(Glasses(2));
    accessories.RecordMovedPart(20, 2);
    accessories.RecordMovedPart(12, 1);

    const std::vector<int> leaving = accessories.Wear(Mask(3));
    // Recorded before the leaving parts are asked for, to show that a part of an accessory still
    // worn is held back until that accessory is taken off.
    accessories.RecordMovedPart(30, 3);
    EXPECT_THAT(accessories.PartsLeaving(leaving), ElementsAre(10, 11, 20, 12));
    EXPECT_THAT(accessories.PartsLeaving(leaving), IsEmpty()) << "each part goes back once";
    EXPECT_THAT(accessories.PartsLeaving(accessories.TakeOff(3)), ElementsAre(30));
}

}  // namespace
}  // namespace Selfie

// The accessory manager in a scene: where accessories go, what it publishes, and what leaves with them.
namespace Selfie {
namespace {

// A scene with two state spots, a shared head and four accessory templates. The crown accepts the
// glasses and the bow, while those two and the mask accept nothing. The crown belongs to the hat
// state and the other three to the eyes state, so a test can tell from the spots which accessories
// are present.
struct Wearing : testing::Test {
    Wearing() {
        inventory.AddComponent<SharedObjectInventory>();
        head.AddComponent<AddObjectToShadredInventory>();
        // A layer that the templates are not given, so finding it on a worn copy shows that it
        // came from the spot.
        hatSpot.SetLayer(5);
        // A second state asset of the same name still finds the hat's spot.
        auto& states = table.AddComponent<AccessoryStateManager>();
        // Keys and values pair up by position: the hat state with HatSpot, the eyes state with
        // EyesSpot. Both lists must keep the same order.
        states.m_states.SetKeys({hatState, eyesState}, states);
        states.m_states.SetValues({hatSpot, eyesSpot}, states);
        crownData.m_gameState = sameNamedHatState;
        glassesData.m_gameState = eyesState;
        bowData.m_gameState = eyesState;
        maskData.m_gameState = eyesState;
        hatState.SetName("Hat");
        sameNamedHatState.SetName("Hat");
        eyesState.SetName("Eyes");
        crown = Template("Crown", crownData, {glassesData, bowData});
        // The jewel and the feather both name the shared head, so one crown has two moved parts; a
        // single part would not show whether all of them are put back.
        crown->AddChild("Jewel").AddComponent<SetParentFromInventory>([](auto& c) { c.m_parentName = "Head"; });
        crown->AddChild("Feather").AddComponent<SetParentFromInventory>([](auto& c) { c.m_parentName = "Head"; });
        glasses = Template("Glasses", glassesData, {});
        bow = Template("Bow", bowData, {});
        // Priority puts the bow ahead of the crown it joins, which makes the bow's empty list the
        // one that the next accessory is measured against.
        bow->RequireComponent<AccessoryDataInfo>().m_isPriority = true;
        mask = Template("Mask", maskData, {});
        manager = table.AddComponent<ActiveAccessoryManager>([&](auto& c) {
            c.CurrentAccessoryState = current;
            c.IsCurrentAccessoryEditable = editable;
            c.SelectedAccessoryPrefab = chosen;
            c.AccessoryParent = fallback.transform();
            c.m_accessoryStateManager = states;
        });
        test.Step();
    }

    // The scale of 3 makes placement visible: a copy under a state's spot is reset to 1, while one
    // under the fallback parent keeps 3. The templates are scene objects themselves, and the worn
    // copies are told apart by the "(Clone)" in their names.
    engine::Ref<engine::SceneObject> Template(const char* name, AccessoryData& data,
                                              std::vector<engine::Ref<AccessoryData>> compatible) {
        engine::SceneObject& made = engine::SceneObject::Create(name);
        made.transform().SetLocalScale({3, 3, 3});
        made.AddComponent<AccessoryDataInfo>([&](auto& c) {
            c.m_data = data;
            c.m_compatibleAccessories = std::move(compatible);
        });
        return made;
    }

    // A reference to a destroyed object tests false, so an entry that outlived its object shows as
    // "(gone)" and fails the comparison instead of being dereferenced.
    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        for (const auto& instance : manager->Worn()) names.push_back(instance ? instance->name() : "(gone)");
        return names;
    }

    // Members are initialised in the order they are declared, so the engine must stay first: the
    // assets and scene objects below are made in it, and it is also destroyed last.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    Variables::GameState& hatState = engine::MakeAsset<Variables::GameState>();
    Variables::GameState& sameNamedHatState = engine::MakeAsset<Variables::GameState>();
    Variables::GameState& eyesState = engine::MakeAsset<Variables::GameState>();
    Variables::GameStateVariable& current = engine::MakeAsset<Variables::GameStateVariable>();
    Variables::BoolVariable& editable = engine::MakeAsset<Variables::BoolVariable>();
    Variables::PrefabVariable& chosen = engine::MakeAsset<Variables::PrefabVariable>();
    AccessoryData& crownData = engine::MakeAsset<AccessoryData>();
    AccessoryData& glassesData = engine::MakeAsset<AccessoryData>();
    AccessoryData& bowData = engine::MakeAsset<AccessoryData>();
    AccessoryData& maskData = engine::MakeAsset<AccessoryData>();
    engine::SceneObject& inventory = engine::SceneObject::Create("Inventory");
    engine::SceneObject& head = engine::SceneObject::Create("Head");
    engine::SceneObject& hatSpot = engine::SceneObject::Create("HatSpot");
    engine::SceneObject& eyesSpot = engine::SceneObject::Create("EyesSpot");
    engine::SceneObject& fallback = engine::SceneObject::Create("Fallback");
    engine::SceneObject& table = engine::SceneObject::Create("Accessories");
    engine::Ref<engine::SceneObject> crown, glasses, bow, mask;
    engine::Ref<ActiveAccessoryManager> manager;
};

TEST_F(Wearing, AnAccessoryGoesToItsStatesObjectAndIsPublished) {
    // Starts as true so that the later false can only come from the manager. The null third
    // argument in the next call means that no button is tied to the accessory.
    editable.SetValue(true);
    manager->SetActiveAccessory(crownData, *crown, nullptr);
    ASSERT_EQ(hatSpot.transform().ChildCount(), 1);
    engine::SceneObject& worn = hatSpot.transform().Child(0).object();
    EXPECT_EQ(worn.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(worn.layer(), 5) << "it takes its state object's layer";
    // What is published is the asset that the crown's data holds, not the equally named one that
    // serves as the table's key.
    EXPECT_EQ(current.Value(), &sameNamedHatState);
    EXPECT_FALSE(editable.Value());
    EXPECT_EQ(chosen.Value(), crown);
    EXPECT_TRUE(hatSpot.activeSelf());
    EXPECT_FALSE(eyesSpot.activeSelf()) << "no accessory of its state is worn";
    EXPECT_EQ(head.transform().ChildCount(), 2) << "its jewel and feather went under the shared head";
}

TEST_F(Wearing, AtMostTwoStayTheBaseFirstUnlessThePriorityOneAndAnythingElseReplacesAll) {
    manager->SetActiveAccessory(crownData, *crown, nullptr);
    manager->SetActiveAccessory(glassesData, *glasses, nullptr);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Crown(Clone)", "Glasses(Clone)"}));
    manager->SetActiveAccessory(bowData, *bow, nullptr);
    // Replaced accessories are gone after a step, so the children are counted after it; otherwise
    // the glasses could still be found beside the bow under the eyes spot.
    test.Step();
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Bow(Clone)", "Crown(Clone)"})) << "the glasses went";
    EXPECT_EQ(eyesSpot.transform().ChildCount(), 1);

    // The bow is now the base and accepts nothing, so the mask clears both. No accessory of the
    // hat state is left, which is why its spot is switched off as well.
    manager->SetActiveAccessory(maskData, *mask, nullptr);
    test.Step();
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Mask(Clone)"})) << "[priority, base] both go";
    EXPECT_EQ(hatSpot.transform().ChildCount(), 0);
    EXPECT_EQ(head.transform().ChildCount(), 0) << "both moved parts of the crown went with it";
    EXPECT_FALSE(hatSpot.activeSelf());
}

TEST_F(Wearing, TakingOffPutsEveryMovedPartBackAndTheButtonsFollowWhatIsWorn) {
    engine::SceneObject& crownButton = engine::SceneObject::Create("CrownButton");
    engine::SceneObject& off = crownButton.AddChild("Off");
    engine::SceneObject& on = crownButton.AddChild("On");
    auto& button = crownButton.AddComponent<AccessoryButton>([&](auto& c) {
        c.manager = manager;
        c.data = crownData;
        c.prefab = crown;
        c.m_unselectedBtn = off;
        c.m_selectedBtn = on;
    });
    // The manager switches the off and on objects of the buttons in this list, so the button has
    // to be added before the click.
    manager->ButtonInstances.emplace_back(button);
    button.OnClick();
    test.Step();
    EXPECT_TRUE(on.activeSelf() && !off.activeSelf());
    // The reference follows the object without keeping it alive: it tests false once the copy is
    // destroyed, which the check after the next step relies on.
    const engine::Ref<engine::SceneObject> worn = button.AccessoryInstance;
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->transform().ChildCount(), 0);

    // Taking off moves the jewel and the feather back under the crown at once, and the crown
    // itself goes in the step that follows. Parts left under the head would survive it.
    button.OnUnClick();
    EXPECT_EQ(worn->transform().ChildCount(), 2) << "back under it before it goes";
    test.Step();
    EXPECT_FALSE(worn);
    EXPECT_EQ(head.transform().ChildCount(), 0);
    EXPECT_TRUE(off.activeSelf() && !on.activeSelf());

    // The same data and template as the button's, but with no button passed: matching data alone
    // must not turn the button on.
    manager->SetActiveAccessory(crownData, *crown, nullptr);
    test.Step();
    EXPECT_TRUE(off.activeSelf()) << "an accessory worn with no button shows on none";
}

TEST_F(Wearing, WithoutAStateObjectOrAnInterfaceItSaysWhyAndGoesOn) {
    // With no state there is no spot to look up, which leads to the fallback parent and to an
    // empty published state. The strap names "Ears", which is not in the inventory, so it has
    // nowhere to move and stays a child of the mask.
    maskData.m_gameState = nullptr;
    maskData.m_isMinigame = true;
    mask->AddChild("Strap").AddComponent<SetParentFromInventory>([](auto& c) { c.m_parentName = "Ears"; });
    test.log.ExpectError("No parent found with name: Ears");
    test.log.ExpectError("Minigame does not have Interface");
    manager->SetActiveAccessory(maskData, *mask, nullptr);
    ASSERT_EQ(fallback.transform().ChildCount(), 1) << "under the fallback parent";
    EXPECT_EQ(fallback.transform().Child(0).localScale(), (engine::Vec3{3, 3, 3})) << "in its template's own place";
    EXPECT_EQ(fallback.transform().Child(0).ChildCount(), 1) << "the strap stays inside";
    EXPECT_FALSE(current.Value());
}

}  // namespace
}  // namespace Selfie

// The dress-up face: taps on its parts cycle their variants, copied onto the characters with the hair worn.
namespace Selfie {
namespace {

// A face with three right eyebrows and a character that copies it. The eyebrow's collider stays at
// the origin in front of an orthographic camera, so the tap in the middle of the view lands on it.
struct DressUp : testing::Test {
    DressUp() {
        inventory.AddComponent<SharedObjectInventory>();
        // These objects enter the shared inventory, which finds them by name, so the names they
        // are created with are part of the setup.
        for (engine::SceneObject* shared : {&camera, &face, &pink}) shared->AddComponent<AddObjectToShadredInventory>();
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>([](auto& c) {
            c.orthographic = true;
            c.orthographicSize = 3.6f;
        });
        brow.AddComponent<engine::BoxCollider>();
        brow.AddComponent<Dressmorph_Collider>([](auto& c) { c.Part = Dressmorph_FaceParts::Right_EYEBROW; });
        dressUp = face.AddComponent<Dressmorph_Accessory>([&](auto& c) {
            c.m_rightEyeBrows = Variants(face, "Brow");
            // Two flags allow the hair indices 0 and 1, matching the two hair variants of the
            // character; an index such as 7 is outside them.
            c.m_activeHairAccessories = {false, false};
        });
        character = pink.AddComponent<Dressmorph_Char>([&](auto& c) {
            c.m_rightEyeBrows = Variants(pink, "PinkBrow");
            c.m_hair = Variants(pink, "Hair", 2);
        });
        test.Step(2);
    }

    static std::vector<engine::Ref<engine::SceneObject>> Variants(engine::SceneObject& on, const std::string& name,
                                                                  int count = 3) {
        std::vector<engine::Ref<engine::SceneObject>> made;
        for (int i = 0; i < count; ++i) made.emplace_back(on.AddChild(name + std::to_string(i)));
        return made;
    }
    // Gives the index of the one active variant, -1 when none is active and -2 when several are.
    // Neither negative value is an index, so two variants shown together cannot pass for a correct
    // one.
    static int Shown(const std::vector<engine::Ref<engine::SceneObject>>& variants) {
        int shown = -1;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            if (variants[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Register}};
    engine::SceneObject& inventory = engine::SceneObject::Create("Inventory");
    engine::SceneObject& camera = engine::SceneObject::Create("MIDGROUND Camera");
    engine::SceneObject& face = engine::SceneObject::Create("DMP_MainFace");
    engine::SceneObject& brow = face.AddChild("RightBrowCollider");
    engine::SceneObject& pink = engine::SceneObject::Create("DressMorph_char_pink(Clone)");
    engine::Ref<Dressmorph_Accessory> dressUp;
    engine::Ref<Dressmorph_Char> character;
};

TEST_F(DressUp, TapsOnTheRightEyebrowCycleItsVariantsOnTheFaceAndTheCharacter) {
    std::vector<int> shown;
    // Four taps on three variants go once past the end: from variant 0 the face shows 1, 2, 0 and
    // 1 again.
    for (int tap = 0; tap < 4; ++tap) {
        // Press and release each get their own step, so a tap is complete before the next one
        // starts.
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .x = 640, .y = 360});
        test.Step();
        engine::Input::Post({.kind = engine::InputEvent::Kind::FingerUp, .x = 640, .y = 360});
        test.Step();
        shown.push_back(Shown(dressUp->m_rightEyeBrows));
        EXPECT_EQ(Shown(character->m_rightEyeBrows), shown.back()) << "tap " << tap;
    }
    EXPECT_EQ(shown, (std::vector{1, 2, 0, 1}));
}

TEST_F(DressUp, AHairPieceDressesTheCharacterWhileItIsWorn) {
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    hat.AddComponent<Dressmorph_Hair>([](auto& c) { c.m_hairIndex = 1; });
    // No step is taken after the piece is added, so it has to dress the character as soon as it is
    // set up.
    EXPECT_TRUE(character->m_hair[1]->activeSelf());
    EXPECT_FALSE(character->m_hair[0]->activeSelf());
    // Destroyed at once and not at the next step, because the following line already expects the
    // hair to be off.
    engine::DestroyNow(hat);
    EXPECT_FALSE(character->m_hair[1]->activeSelf());

    // A piece that names a flag the face does not have is refused, and dresses nobody.
    test.log.ExpectError("No hair flag 7 on DMP_MainFace");
    engine::SceneObject& odd = engine::SceneObject::Create("OddHat");
    odd.AddComponent<Dressmorph_Hair>([](auto& c) { c.m_hairIndex = 7; });
    EXPECT_EQ(Shown(character->m_hair), -1);
}

}  // namespace
}  // namespace Selfie

// The tutorial that a tap on an accessory's button asks for.
namespace Selfie {
namespace {

// The two listeners write down which event was raised. Comparing the whole list also shows that a
// click raises one event and not both.
TEST(TutorialOnClick, AMicrogameTemplateAsksForTheMicrogameTutorialAndAnyOtherForTheFilterOne) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    auto& filterTutorial = engine::MakeAsset<Variables::GameEvent>();
    auto& minigameTutorial = engine::MakeAsset<Variables::GameEvent>();
    std::vector<std::string> heard;
    engine::SceneObject& ears = engine::SceneObject::Create("Ears");
    for (auto [event, name] : {std::pair{&filterTutorial, "filter"}, std::pair{&minigameTutorial, "microgame"}}) {
        ears.AddComponent<Variables::EventListener>([&, event = event, name = name](auto& listener) {
            listener.m_event = *event;
            // The name is copied because the loop variable is gone by the time the event is
            // raised; the list is taken by reference so that both listeners write to the same one.
            listener.m_response.Add(engine::Callback<>::Unowned([&heard, name] { heard.emplace_back(name); }));
        });
    }
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    engine::SceneObject& game = engine::SceneObject::Create("MouthGame");
    // This component is what sets the microgame template apart from the plain hat.
    game.AddComponent<MouthMiniGame>();
    auto& chosen = engine::MakeAsset<Variables::PrefabVariable>();
    engine::SceneObject& button = engine::SceneObject::Create("HatButton");
    auto& click = button.AddComponent<engine::Button>();
    button.AddComponent<DispatchTutorialOnClick>([&](auto& c) {
        // The reference holds the variable, not a template, so the same button gives a different
        // answer after the variable is written between clicks.
        c.m_prefab = Variables::PrefabReference(chosen);
        c.m_filterTutorial = filterTutorial;
        c.m_minigameTutorial = minigameTutorial;
    });
    for (engine::SceneObject* held : {&hat, &game}) {
        chosen.SetValue(engine::Ref<engine::SceneObject>(*held));
        click.Click();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"filter", "microgame"}));
}

}  // namespace
}  // namespace Selfie
