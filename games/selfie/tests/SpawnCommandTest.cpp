/*
 * Runs the game's graph actions and one of its components in a small test engine and checks what
 * they leave behind. Most tests describe a graph with Flow, let the fixture run it for one frame
 * and read the results from the blackboard, whose slots carry both inputs and outputs. Live
 * objects such as sprites go into the slots after the graph is attached and before the frame is
 * stepped. The remaining tests call a type directly or step the engine themselves.
 */
#include <functional>

#include <gmock/gmock.h>

#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/variables/feedback/Prompts.h"
#include "frameworks/variables/states/GameState.h"
#include "frameworks/variables/values/InstanceVariables.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/capture/VideoRecording.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/scene/ListSubset.h"
#include "games/selfie/tests/Graphs.h"
#include "platform/audio/AudioSource.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/GraphEvents.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using content::Flow;
using engine::Json;
using engine::Ref;
using engine::SceneObject;

// The index is brought into the list first, and the count is then cut to what is left from there.
// With 10 elements, index 15 and count 3, the index becomes 9, one element is left, and the length
// is 1. A negative count gives length 0, and an empty list gives index 0 although it has no
// element there.
TEST(ListPage, StaysWithinTheListAndNeverRunsBackwards) {
    // The first three numbers of a row are the inputs, the last two the index and length expected
    // back.
    const struct {
        int listCount, index, count;
        int first, length;
    } cases[] = {
        {10, 8, 5, 8, 2},   // cut at the list's end
        {10, 15, 3, 9, 1},  // an index past the end comes back to the last element
        {10, -4, 3, 0, 3},  // and one before the start to the first
        {0, 5, 3, 0, 0},    // an empty list
        {10, 4, 0, 4, 0},   // nothing wanted
        {10, 12, -2, 9, 0},
    };
    for (const auto& [listCount, index, count, first, length] : cases) {
        const ListPage page = ListPage::Of(listCount, index, count);
        // The inputs are printed because every row fails at the same statement. EXPECT lets the
        // later rows run after a failure.
        EXPECT_EQ(page.index, first) << listCount << " " << index << " " << count;
        EXPECT_EQ(page.length, length) << listCount << " " << index << " " << count;
    }
}

// Shares one engine and one runner object among the runs of a test. The order of the members
// matters: the engine has to exist before the runner is created in it, and since members are
// destroyed in reverse, it also outlives the graph.
struct SpawnCommands : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};
    // Held here and not inside Run, because the tests go on stepping the engine and reading slots
    // after Run has returned. Another Run replaces it.
    engine::Owned<engine::Asset> graph;
    SceneObject& runner = SceneObject::Create("Runner");

    /// Runs the graph on the runner, its slots filled by `fill`, for one frame.
    engine::Blackboard& Run(const Flow& flow, const std::function<void(engine::Blackboard&)>& fill) {
        graph = MakeGraph(flow);
        engine::FlowGraphOwner& owner = RunGraph(runner, *graph);
        // The slots can be filled once the owner exists, and must be filled before the step, in
        // which the actions read them.
        fill(owner.blackboard());
        test.Step();
        // The blackboard belongs to the owner on the runner, so the caller gets a live view: a
        // slot read after further steps shows what the graph has written since.
        return owner.blackboard();
    }

    // Makes a new sprite on a new texture with each call, so two pictures differ by identity even
    // though they are made alike.
    static Ref<engine::Sprite> Picture() { return engine::Sprite::Create(*engine::Texture::Create(8, 8)); }
};

// Two lists are paged in one graph. The texts have 10 elements, so index 15 with count 3 becomes
// index 9 and a page of one. The pictures have 3, so index 1 with count 5 stays at 1 and the page
// is cut to two.
TEST_F(SpawnCommands, APageIsANewListAndItsIndexIsWrittenBack) {
    Json paths = Json::Array();
    // Each text carries its own position, so the page shows which elements were taken.
    for (int i = 0; i < 10; ++i) paths.Add("photo" + std::to_string(i));
    const Ref<engine::Sprite> a = Picture(), b = Picture(), c = Picture();
    engine::Blackboard& board =
        Run(Flow("Pages")
                .Slot("paths", "texts", paths)
                .Slot("pathIndex", "int", 15)
                .Slot("pathPage", "texts")
                .Slot("pictures", "objects")
                .Slot("pictureIndex", "int", 1)
                .Slot("picturePage", "objects")
                .Action("paths", "Selfie.GetTextListSubset",
                        {{"list", Flow::Bound("paths")},
                         {"index", Flow::Bound("pathIndex")},
                         {"count", 3},
                         {"saveAs", Flow::Bound("pathPage")}})
                .Action("pictures", "Selfie.GetListSubset",
                        {{"list", Flow::Bound("pictures")},
                         {"index", Flow::Bound("pictureIndex")},
                         {"count", 5},
                         {"saveAs", Flow::Bound("picturePage")}}),
            [&](engine::Blackboard& slots) { slots.Set("pictures", engine::ObjectList{a, b, c}); });
    // The index slot is input and output at once: the 15 is overwritten with the index that was
    // really used.
    EXPECT_EQ(board.Get<int>("pathIndex"), 9);
    EXPECT_THAT(board.Get<std::vector<std::string>>("pathPage"), testing::ElementsAre("photo9"));
    EXPECT_EQ(board.Get<std::vector<std::string>>("paths").size(), 10u) << "the source is left whole";
    EXPECT_EQ(board.Get<int>("pictureIndex"), 1);
    EXPECT_THAT(board.Get<engine::ObjectList>("picturePage"),
                testing::ElementsAre(Ref<engine::Object>(b), Ref<engine::Object>(c)))
        << "the same pictures, not copies";
}

// A list of values lives in an array variable of the kit: its page is a new one, and the source keeps its elements.
TEST_F(SpawnCommands, APageOfValuesIsANewArrayVariable) {
    // Three pages by the same rules: four heights from index -3 start at 0 and give three, two
    // formats from index 7 start at 1 and give one, and the third list is left unset.
    auto& heights = engine::MakeAsset<Variables::FloatArrayVariable>();
    heights.m_currentValue = {0.5f, 1.5f, 2.5f, 3.5f};
    auto& formats = engine::MakeAsset<Variables::TextureFormatArrayVariable>();
    formats.m_currentValue = {Variables::TextureFormat::RGB24, Variables::TextureFormat::RGBA32};
    engine::Blackboard& board = Run(Flow("ValuePages")
                                        .Slot("heights", "object")
                                        .Slot("heightIndex", "int", -3)
                                        .Slot("heightPage", "object")
                                        .Slot("formats", "object")
                                        .Slot("formatIndex", "int", 7)
                                        .Slot("formatPage", "object")
                                        .Slot("none", "object")
                                        .Slot("noneIndex", "int", 4)
                                        .Slot("nonePage", "object")
                                        .Action("heights", "Selfie.GetFloatListSubset",
                                                {{"list", Flow::Bound("heights")},
                                                 {"index", Flow::Bound("heightIndex")},
                                                 {"count", 3},
                                                 {"saveAs", Flow::Bound("heightPage")}})
                                        .Action("formats", "Selfie.GetTextureFormatListSubset",
                                                {{"list", Flow::Bound("formats")},
                                                 {"index", Flow::Bound("formatIndex")},
                                                 {"count", 2},
                                                 {"saveAs", Flow::Bound("formatPage")}})
                                        .Action("none", "Selfie.GetIntListSubset",
                                                {{"list", Flow::Bound("none")},
                                                 {"index", Flow::Bound("noneIndex")},
                                                 {"count", 2},
                                                 {"saveAs", Flow::Bound("nonePage")}}),
                                    [&](engine::Blackboard& slots) {
                                        // The slot none is not filled here, which makes the third
                                        // action run without a list.
                                        slots.Set("heights", Ref<Variables::FloatArrayVariable>(heights));
                                        slots.Set("formats", Ref<Variables::TextureFormatArrayVariable>(formats));
                                    });
    EXPECT_EQ(board.Get<int>("heightIndex"), 0);
    const auto heightPage = board.Get<Ref<Variables::FloatArrayVariable>>("heightPage");
    ASSERT_TRUE(heightPage);
    // A different address shows that the page is a variable of its own; the write to it below
    // shows that the elements are not shared either.
    EXPECT_NE(heightPage.Get(), &heights);
    EXPECT_THAT(heightPage->m_currentValue, testing::ElementsAre(0.5f, 1.5f, 2.5f));
    // This element came from index 0 of heights, so a shared array would show the 9 there too.
    heightPage->SetItem(0, 9);
    EXPECT_EQ(heights.Item(0), 0.5f) << "the source keeps its elements";
    EXPECT_EQ(heights.Length(), 4);

    EXPECT_EQ(board.Get<int>("formatIndex"), 1);
    const auto formatPage = board.Get<Ref<Variables::TextureFormatArrayVariable>>("formatPage");
    ASSERT_TRUE(formatPage);
    EXPECT_THAT(formatPage->m_currentValue, testing::ElementsAre(Variables::TextureFormat::RGBA32));

    EXPECT_EQ(board.Get<int>("noneIndex"), 0) << "no list reads as an empty one";
    const auto nonePage = board.Get<Ref<Variables::IntArrayVariable>>("nonePage");
    // Even without a list the action puts an array variable into the slot, one of length 0, and
    // does not leave the slot empty.
    ASSERT_TRUE(nonePage);
    EXPECT_EQ(nonePage->Length(), 0);
}

// Each form over a slot of records: a list of 10 from index 8 gives a new list of the last two, the same records in
// order, and leaves the source whole.
TEST_F(SpawnCommands, APageOfRecordsIsANewListOfTheLastOnes) {
    // Checks one kind of record. The function make builds the record for a number and key reads
    // that number back, so a page can be compared as plain floats, whatever the record type.
    const auto expectPage = [&]<class Record>(const std::string& kind, const std::string& task, Record (*make)(int),
                                              float (*key)(const Record&)) {
        std::vector<Record> ten;
        // Record i carries the number i in the place that key reads, so a page of the last two
        // records reads as the keys 8 and 9.
        for (int i = 0; i < 10; ++i) ten.push_back(make(i));
        // Each kind runs its own graph on the shared runner, and the blackboard read below is the
        // one this Run returns.
        engine::Blackboard& board =
            Run(Flow("RecordPages")
                    .Slot("list", kind)
                    .Slot("index", "int", 8)
                    .Slot("page", kind)
                    .Action("page", "Selfie." + task,
                            {{"list", Flow::Bound("list")},
                             {"index", Flow::Bound("index")},
                             {"count", 5},
                             {"saveAs", Flow::Bound("page")}}),
                [&](engine::Blackboard& slots) { slots.Set("list", engine::RecordList::Of(ten)); });
        // 8 is a valid index for ten elements, so it comes back unchanged; it is the count of 5
        // that is cut to the two left.
        EXPECT_EQ(board.Get<int>("index"), 8) << task;
        std::vector<float> keys;
        // Items throws if the list holds another kind of record, so this loop also checks the kind
        // of the page.
        for (const Record& record : board.Get<engine::RecordList>("page").Items<Record>()) keys.push_back(key(record));
        EXPECT_THAT(keys, testing::ElementsAre(8, 9)) << task;
        EXPECT_EQ(board.Get<engine::RecordList>("list").size(), 10u) << task;
    };
    using namespace engine;
    // The record type is passed to the lambda's call operator explicitly, and the plus sign turns
    // each captureless lambda into the plain function pointer that the parameters ask for. Slot
    // kind, task and record type have to belong together, as a slot refuses a list of another
    // kind.
    expectPage.operator()<Rect>(
        "rects", "GetRectListSubset", +[](int i) { return Rect{float(i), 0, 1, 1}; },
        +[](const Rect& r) { return r.x; });
    expectPage.operator()<Bounds>(
        "bounds", "GetBoundsListSubset", +[](int i) { return Bounds{{float(i), 0, 0}, {1, 1, 1}}; },
        +[](const Bounds& b) { return b.center.x; });
    // The fields not named here keep their defaults, since the time is enough to tell the keys
    // apart.
    expectPage.operator()<Curve::Key>(
        "keyframes", "GetKeyframeListSubset", +[](int i) { return Curve::Key{.time = float(i)}; },
        +[](const Curve::Key& k) { return k.time; });
    // The mask is built from the number itself, and its whole value, cast to float, serves as the
    // key.
    expectPage.operator()<LayerMask>(
        "layermasks", "GetLayerMaskListSubset", +[](int i) { return LayerMask(i); },
        +[](const LayerMask& m) { return float(m); });
    expectPage.operator()<Ray>(
        "rays", "GetRayListSubset", +[](int i) { return Ray{{float(i), 0, 0}, Vec3::Forward}; },
        +[](const Ray& r) { return r.origin.x; });
    // For the two kinds of contact the number goes into the x of the point; for the two kinds of
    // hit below it goes into the distance.
    expectPage.operator()<Collision>(
        "contacts", "GetContactPointListSubset", +[](int i) { return Collision{.point = {float(i), 0, 0}}; },
        +[](const Collision& c) { return c.point.x; });
    expectPage.operator()<Collision2D>(
        "contacts2d", "GetContactPoint2DListSubset", +[](int i) { return Collision2D{.point = {float(i), 0}}; },
        +[](const Collision2D& c) { return c.point.x; });
    expectPage.operator()<RaycastHit>(
        "hits", "GetRaycastHitListSubset", +[](int i) { return RaycastHit{.distance = float(i)}; },
        +[](const RaycastHit& h) { return h.distance; });
    expectPage.operator()<RaycastHit2D>(
        "hits2d", "GetRaycastHit2DListSubset", +[](int i) { return RaycastHit2D{.distance = float(i)}; },
        +[](const RaycastHit2D& h) { return h.distance; });
}

// A slot of records keeps its kind: another kind of record written there, or read from it, is an error.
TEST(RecordList, ASlotKeepsItsKindOfRecord) {
    // A blackboard on its own is enough here, with no graph and no engine running.
    engine::Blackboard board;
    // The kind is fixed when the slot is declared, before it has held a single record.
    board.Declare("rays", engine::Blackboard::ValueOfKind("rays"));
    board.Set("rays", engine::RecordList::Of(std::vector<engine::Ray>(2)));
    // The refused write must also leave the slot alone: the two rays are still there when they are
    // counted below.
    EXPECT_THROW(board.Set("rays", engine::RecordList::Of(std::vector<engine::Rect>(1))), engine::GraphError);
    EXPECT_THROW(board.Get<engine::RecordList>("rays").Items<engine::Bounds>(), engine::GraphError);
    EXPECT_EQ(board.Get<engine::RecordList>("rays").Items<engine::Ray>().size(), 2u);
    // In the dump a list of records shows as its count and kind, not as its elements.
    EXPECT_EQ(board.Dump(), "  rays: [2 rays]\n");
    Json one = Json::Array();
    // One element is enough to be refused; the 1 is not meant as a hit.
    one.Add(1);
    EXPECT_THROW(engine::ReadSlotValue("hits", one), engine::FormatError) << "a list of records starts empty";
}

// A GUID's asset of the wanted type is found; one of another type is none; a GUID that the table lacks leaves what
// the last lookup found.
TEST_F(SpawnCommands, AnAssetIsFoundByItsGuidOnlyAsItsOwnType) {
    // Keys and values pair up by position: g-texture with the texture, g-sprite with the sprite.
    // FinishLoading is called when both lists are filled and before the first lookup.
    auto& table = engine::MakeAsset<Quillstep::GuidTable>();
    const Ref<engine::Sprite> sprite = Picture();
    engine::Texture& texture = *engine::Texture::Create(4, 4);
    table.m_keys = {"g-texture", "g-sprite"};
    table.m_values = {Ref<engine::Object>(texture), Ref<engine::Object>(sprite)};
    table.FinishLoading();
    // Both output slots start with given values, so that a result which was written can be told
    // from one that was left alone.
    const auto lookUp = [&](const std::string& guid, const Ref<engine::Object>& before, bool foundBefore) {
        engine::Blackboard& board = Run(Flow("Lookup")
                                            .Slot("table", "object")
                                            .Slot("asset", "object")
                                            .Slot("found", "bool", foundBefore)
                                            .Action("find", "Com.Quillstep.ARSelfieApp.GetTexture2DForGuid",
                                                    {{"lookupTable", Flow::Bound("table")},
                                                     {"guid", guid},
                                                     {"asset", Flow::Bound("asset")},
                                                     {"didFindAsset", Flow::Bound("found")}}),
                                        [&](engine::Blackboard& slots) {
                                            slots.Set("table", Ref<Quillstep::GuidTable>(table));
                                            slots.Set("asset", before);
                                        });
        // The pair takes copies of the slots, since the next lookup runs another graph on the same
        // runner.
        return std::pair(board.Get<Ref<engine::Object>>("asset"), board.Get<bool>("found"));
    };
    // A sprite may sit in the asset slot although the task looks for textures, because the slot is
    // declared as a plain object.
    const Ref<engine::Object> earlier = Picture();
    // Starts from no asset and false, so both outputs must have been written.
    EXPECT_EQ(lookUp("g-texture", nullptr, false), std::pair(Ref<engine::Object>(texture), true));
    // Starts from the earlier picture and true, so the empty asset and the false are written
    // results too: the key exists, but its value has the wrong type.
    EXPECT_EQ(lookUp("g-sprite", earlier, true), std::pair(Ref<engine::Object>(), false)) << "a sprite is no texture";
    // Starts like the lookup before it, but the key is absent, and the starting values are
    // expected back.
    EXPECT_EQ(lookUp("g-missing", earlier, true), std::pair(earlier, true)) << "left as they were";
}

// Both spawns copy the same button and write the same picture variable, with different sprites.
// Each copy is then asked for its own instance of that variable, so a value that went to the
// shared asset or to the other copy would be noticed.
TEST_F(SpawnCommands, ASingleSpawnFillsOnlyItsOwnCopiesAndGivesBackTheNewObject) {
    SceneObject& button = SceneObject::Create("Button");
    // The copies keep their own values in this component, so the prefab must carry it before it is
    // spawned.
    button.AddComponent<Variables::InstanceVariables>();
    SceneObject& tray = SceneObject::Create("Tray");
    SceneObject& crown = SceneObject::Create("Crown");
    auto& picture = engine::MakeAsset<Variables::SpriteVariable>();
    auto& accessory = engine::MakeAsset<Variables::PrefabVariable>();
    auto& selected = engine::MakeAsset<Variables::GameStateVariable>();
    auto& editable = engine::MakeAsset<Variables::BoolVariable>();
    auto& buttonState = engine::MakeAsset<Variables::GameStateVariable>();
    auto& crownState = engine::MakeAsset<Variables::GameState>();
    auto& fresh = engine::MakeAsset<Variables::GameState>();
    const Ref<engine::Sprite> icon = Picture(), unlocked = Picture();
    // One name for each slot. The first twelve are filled before the run; made and madeUnlock stay
    // unset until the two spawns write them.
    const char* objects[] = {"button",      "tray",       "crown", "picture", "accessory", "selected", "editable",
                             "buttonState", "crownState", "fresh", "icon",    "unlocked",  "made",     "madeUnlock"};
    Flow flow("Spawn");
    for (const char* slot : objects) flow.Slot(slot, "object");
    // The two actions follow one another in one graph, and both have to finish within the single
    // frame that Run steps, as both results are read right after it.
    flow.Action("accessory", "Selfie.SpawnAccessoryImage",
                {{"prefab", Flow::Bound("button")},
                 {"parent", Flow::Bound("tray")},
                 {"accessoryVariable", Flow::Bound("picture")},
                 {"accessorySprite", Flow::Bound("icon")},
                 {"accessoryPrefabVariable", Flow::Bound("accessory")},
                 {"accessoryPrefab", Flow::Bound("crown")},
                 {"selectedAccessoryVariable", Flow::Bound("selected")},
                 {"selectedAccessory", Flow::Bound("crownState")},
                 {"isEditableVariable", Flow::Bound("editable")},
                 {"isEditable", true},
                 {"buttonStateVariable", Flow::Bound("buttonState")},
                 {"buttonState", Flow::Bound("fresh")},
                 {"saveAs", Flow::Bound("made")}})
        .Action("unlock", "Selfie.SpawnUnlockImage",
                {{"unlockPrefab", Flow::Bound("button")},
                 {"iconVariable", Flow::Bound("picture")},
                 {"unlockIcon", Flow::Bound("unlocked")},
                 {"saveAs", Flow::Bound("madeUnlock")}});
    engine::Blackboard& board = Run(flow, [&](engine::Blackboard& slots) {
        slots.Set("button", Ref<SceneObject>(button));
        // The parent is given as the tray's transform and not as the tray object.
        slots.Set("tray", Ref<engine::Transform>(tray.transform()));
        slots.Set("crown", Ref<SceneObject>(crown));
        slots.Set("picture", Ref<Variables::SpriteVariable>(picture));
        slots.Set("accessory", Ref<Variables::PrefabVariable>(accessory));
        slots.Set("selected", Ref<Variables::GameStateVariable>(selected));
        slots.Set("editable", Ref<Variables::BoolVariable>(editable));
        slots.Set("buttonState", Ref<Variables::GameStateVariable>(buttonState));
        slots.Set("crownState", Ref<Variables::GameState>(crownState));
        slots.Set("fresh", Ref<Variables::GameState>(fresh));
        slots.Set("icon", icon);
        slots.Set("unlocked", unlocked);
    });

    const Ref<SceneObject> made = board.Get<Ref<SceneObject>>("made");
    ASSERT_TRUE(made);
    // One child and not two: the unlock image is spawned without a parent and must not land here.
    ASSERT_EQ(tray.transform().ChildCount(), 1);
    EXPECT_EQ(&tray.transform().Child(0).object(), made.Get());
    const auto own = made->GetComponent<Variables::InstanceVariables>();
    // InstanceOf takes the shared variable as a key and gives the copy's own variable for it.
    EXPECT_EQ(own->InstanceOf(Ref(&picture))->Value(), icon);
    EXPECT_EQ(own->InstanceOf(Ref(&accessory))->Value(), Ref<SceneObject>(crown));
    EXPECT_EQ(own->InstanceOf(Ref(&selected))->Value(), Ref<Variables::GameState>(crownState));
    EXPECT_TRUE(own->InstanceOf(Ref(&editable))->Value());
    EXPECT_EQ(own->InstanceOf(Ref(&buttonState))->Value(), Ref<Variables::GameState>(fresh));
    EXPECT_FALSE(picture.Value()) << "the shared variables are left alone";
    EXPECT_FALSE(editable.Value());

    const Ref<SceneObject> unlock = board.Get<Ref<SceneObject>>("madeUnlock");
    ASSERT_TRUE(unlock);
    EXPECT_FALSE(unlock->transform().parent()) << "without a parent, at the scene's root";
    // The same key gives another value on this copy: unlocked here, icon on the one in the tray.
    EXPECT_EQ(unlock->GetComponent<Variables::InstanceVariables>()->InstanceOf(Ref(&picture))->Value(), unlocked);
}

// Hat has two parts that ask for a shared parent by name: Brim finds Head, Feather finds none. A
// spawned copy is therefore spread over two places in the scene, and the next spawn has to clear
// both.
TEST_F(SpawnCommands, ASecondSpawnTakesAwayEverythingTheFirstPlacedAlsoUnderSharedObjects) {
    // The inventory has to be in the scene before Instance is asked for it, and Head has to be
    // added to it before the spawn looks it up by name.
    SceneObject::Create("Inventory").AddComponent<SharedObjectInventory>();
    SceneObject& head = SceneObject::Create("Head");
    // Given to Head alone, so that the 9 found on the brim later must have come from here.
    head.SetLayer(9);
    SharedObjectInventory::Instance()->addObject(head);
    SceneObject& hat = SceneObject::Create("Hat");
    SceneObject& brim = hat.AddChild("Brim");
    brim.AddComponent<SetParentFromInventory>([](auto& part) { part.m_parentName = "Head"; });
    // An offset away from zero, so that the reset to the new parent's origin can be seen.
    brim.transform().SetLocalPosition({3, 3, 3});
    hat.AddChild("Feather").AddComponent<SetParentFromInventory>([](auto& part) { part.m_parentName = "Nowhere"; });
    // No shared object is called Nowhere, so a spawn logs this for the feather, and the test
    // spawns twice.
    test.log.AllowError("No parent found with name: Nowhere");

    // The graph spawns, waits for the event Again and goes back to the same spawn action, so the
    // second copy comes from the same node and goes into the same slot as the first.
    engine::Blackboard& board = Run(Flow("Dress")
                                        .Slot("hat", "object")
                                        .Slot("worn", "object")
                                        .Action("spawn", "Selfie.SpawnGameObjectAction",
                                                {{"prefab", Flow::Bound("hat")}, {"instance", Flow::Bound("worn")}})
                                        .Wait("again", "GraphEventReceived", {{"event", "Again"}})
                                        .Then("spawn"),
                                    [&](engine::Blackboard& slots) { slots.Set("hat", Ref<SceneObject>(hat)); });
    // Kept as a Ref and not as a C++ reference, because the object is destroyed later on and the
    // Ref then tests false.
    const Ref<SceneObject> first = board.Get<Ref<SceneObject>>("worn");
    ASSERT_TRUE(first);
    EXPECT_NE(first.Get(), &hat);
    // One child: the copy's brim has moved here, while the brim of the template itself has stayed
    // with Hat.
    ASSERT_EQ(head.transform().ChildCount(), 1);
    const Ref<SceneObject> firstBrim(&head.transform().Child(0).object());
    EXPECT_EQ(firstBrim->layer(), 9) << "takes the shared object's layer";
    EXPECT_EQ(firstBrim->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(first->transform().ChildCount(), 1) << "the part with no shared object stays";

    engine::GraphEvents::Raise("Again");
    // The graph has to leave the wait and run the spawn again before the slot is read; two frames
    // are given for that.
    test.Step();
    test.Step();
    const Ref<SceneObject> second = board.Get<Ref<SceneObject>>("worn");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first) << "the first copy is gone";
    EXPECT_FALSE(firstBrim) << "and so is its part under the shared object";
    // Still one child: the new brim has taken the place of the old one instead of joining it.
    ASSERT_EQ(head.transform().ChildCount(), 1);
    EXPECT_NE(&head.transform().Child(0).object(), firstBrim.Get());
}

// Of three GUIDs one is absent from the table, one leads to a sprite and one to the fairy, so a
// single character joins the popup. A second run without GUIDs shows the other outcome, the hidden
// button.
TEST_F(SpawnCommands, ThePopupGetsTheCharactersFoundAndWithNoneItsButtonGoes) {
    auto& table = engine::MakeAsset<Quillstep::GuidTable>();
    SceneObject& fairy = SceneObject::Create("Fairy");
    fairy.SetActive(false);
    table.m_keys = {"g-fairy", "g-picture"};
    // The table can hold values of different types. The sprite makes g-picture a key that exists
    // but leads to no prefab.
    table.m_values = {Ref<engine::Object>(fairy), Picture()};
    table.FinishLoading();
    // Both errors come from the first run, as the second has no GUIDs to report. They are
    // announced before the run that logs them.
    test.log.ExpectError("No GUID: g-gone for character in spreadsheet!");
    test.log.ExpectError("Entry for GUID: g-picture is not a prefab!");

    // Each call makes its own popup and button, so the second run starts without the fairy of the
    // first. The table and the runner are shared.
    const auto run = [&](const Json& guids) {
        auto& popup = SceneObject::Create("Popup").AddComponent<Variables::ChangeActiveCharacterPopup>();
        SceneObject& button = SceneObject::Create("WrennaButton");
        Run(Flow("Characters")
                .Slot("guids", "texts", guids)
                .Slot("table", "object")
                .Slot("popup", "object")
                .Slot("button", "object")
                .Action("spawn", "Selfie.SpawnCharactersForPopup",
                        {{"guids", Flow::Bound("guids")},
                         {"guidTable", Flow::Bound("table")},
                         {"characterPopup", Flow::Bound("popup")},
                         {"WrennaButton", Flow::Bound("button")}}),
            [&](engine::Blackboard& slots) {
                slots.Set("table", Ref<Quillstep::GuidTable>(table));
                slots.Set("popup", Ref<Variables::ChangeActiveCharacterPopup>(popup));
                slots.Set("button", Ref<SceneObject>(button));
            });
        // The pair holds references, so the bindings at the call name the objects in the scene and
        // not copies.
        return std::pair<Variables::ChangeActiveCharacterPopup&, SceneObject&>(popup, button);
    };

    // The fairy comes last, which shows that the two failures before it do not keep the rest from
    // being handled.
    auto [popup, button] = run(Json::Array({"g-gone", "g-picture", "g-fairy"}));
    EXPECT_TRUE(button.activeSelf());
    // The popup's round includes an empty slot. With one character the first step reaches the
    // fairy and the second the empty slot; another character would show up on that second step.
    popup.loadNextCharacter();
    ASSERT_TRUE(popup.GetCurrentActiveCharacter()) << "the one character found";
    // Compared by its beginning, which leaves room for a suffix on the copy's name.
    EXPECT_THAT(popup.GetCurrentActiveCharacter()->name(), testing::StartsWith("Fairy"));
    popup.loadNextCharacter();
    EXPECT_FALSE(popup.GetCurrentActiveCharacter()) << "and round to the empty slot: nothing else joined";

    auto [emptyPopup, emptyButton] = run(Json::Array());
    EXPECT_FALSE(emptyButton.activeSelf());
    // With no characters the round has nothing but the empty slot, so a step ends there again.
    emptyPopup.loadNextCharacter();
    EXPECT_FALSE(emptyPopup.GetCurrentActiveCharacter());
}

// The music is muted while at least one of two conditions holds: the photo button is held, or the
// playback object is active with its component enabled. The test turns each on and off separately
// and looks at the source one frame later.
TEST(MuteMusicDuringVideo, MutesWhileTheButtonIsHeldAndWhileAVideoPlays) {
    // The test makes its own engine and leaves out the flow module, as it runs no graph.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    SceneObject& music = SceneObject::Create("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    SceneObject& capture = SceneObject::Create("Capture");
    auto& button = capture.AddComponent<PhotoButtonManager>();
    SceneObject& playback = SceneObject::Create("Playback");
    auto& video = playback.AddComponent<VideoPlayback>();
    // Starts hidden, since an enabled player on an active object would count as a showing video
    // from the first frame.
    playback.SetActive(false);
    // The music may play elsewhere than the component that mutes it.
    SceneObject::Create("Muter").AddComponent<MuteMusicDuringVideo>([&](MuteMusicDuringVideo& mute) {
        mute.m_audioSource = source;
        mute.m_photoButtonManager = button;
        mute.m_videoPlayback = video;
    });

    // The component gets a frame to react before mute is read, so each expectation below is about
    // the change just made.
    const auto mutedAfterAFrame = [&] {
        test.Step();
        return source.mute;
    };
    EXPECT_FALSE(mutedAfterAFrame());
    button.Press();
    EXPECT_TRUE(mutedAfterAFrame()) << "held";
    button.Release();
    EXPECT_FALSE(mutedAfterAFrame());
    playback.SetActive(true);
    EXPECT_TRUE(mutedAfterAFrame()) << "a video shows";
    // The object stays active and the component alone is switched off, which shows that both have
    // to be on for a video to count.
    video.SetEnabled(false);
    EXPECT_FALSE(mutedAfterAFrame()) << "its player switched off";
}

}  // namespace
}  // namespace Selfie
