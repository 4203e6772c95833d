/*
 * Exercises the selfie game's trays, stickers, accessories and decorations, from pure rules up to
 * whole small scenes. The tray tests build a one-task flow graph in memory, fill its blackboard,
 * step the engine once and read the buttons that appear under a tray object. The control tests
 * need no graph: they wire components to shared variables, then change a variable or send a
 * pointer event and look at the scene. Both kinds rely on the difference between a shared variable
 * asset and the copy of it an object keeps in its InstanceVariables.
 */
#include <functional>

#include <gmock/gmock.h>

#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/variables/states/GameState.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/Register.h"
#include "games/selfie/accessories/Accessories.h"
#include "games/selfie/effects/Hotspot.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/scene/AccessoryControls.h"
#include "games/selfie/scene/SceneCharacter.h"
#include "games/selfie/scene/Trays.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "platform/bridge/Bridge.h"
#include "platform/bridge/HostBridge.h"
#include "platform/core/TypeInfo.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Register.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using engine::Json;
using Quillstep::ItemUnlockStates;

// IsNewItem has three answers: empty means the item is not offered, true means offered and new,
// false means offered and already used. A number that matches neither unlocked state, such as the
// cast 7, gives empty too, so it puts no button in a tray.
TEST(TrayRules, OfferUnlockedItemsAndGrowButtonsToTheirPictures) {
    EXPECT_EQ(TrayRules::IsNewItem(ItemUnlockStates::LOCKED), std::nullopt);
    EXPECT_EQ(TrayRules::IsNewItem(ItemUnlockStates::UNLOCKED_AND_UNUSED), true);
    EXPECT_EQ(TrayRules::IsNewItem(ItemUnlockStates::UNLOCKED_AND_USED), false);
    EXPECT_EQ(TrayRules::IsNewItem(static_cast<ItemUnlockStates>(7)), std::nullopt);

    // The fitted width is picture width / picture height x minimum height x 0.66, cut to a whole
    // number, and it can only widen the button. 300x100 at height 100 gives 198, which beats 100
    // but not 250, so the second case keeps 250. 100x100 at height 130 gives 85.8, which becomes
    // 85. The comparison is exact, so a change in rounding shows up here.
    const struct {
        engine::Vec2 picture;
        float minWidth, minHeight, fitted;
    } cases[] = {{{300, 100}, 100, 100, 198}, {{300, 100}, 250, 100, 250}, {{100, 100}, -1, 130, 85}};
    for (const auto& [picture, minWidth, minHeight, fitted] : cases)
        EXPECT_EQ(TrayRules::FittedMinimumWidth(picture, minWidth, minHeight), fitted) << minWidth;
}

// Index -1 stands for the drawn face, 0 and up for photos. The cycle therefore has one stop more
// than there are photos, and with no photos it stays at -1. The second half of the test covers the
// limit on how far a drag may go from its centre.
TEST(CharacterRules, TapsShowEachReadablePhotoThenTheDrawnFace) {
    const auto all = [](int) { return true; };
    EXPECT_EQ(CharacterRules::NextReadablePhoto(-1, 0, all), -1) << "no photos: the drawn face stays";
    std::vector<int> shown;
    // Each result is fed back in as the next starting index. With three photos, four taps go from
    // -1 through 0, 1 and 2 and return to -1.
    for (int index = -1, tap = 0; tap < 4; ++tap)
        shown.push_back(index = CharacterRules::NextReadablePhoto(index, 3, all));
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, -1));
    // A photo that cannot be read is passed over, never shown empty.
    const auto notTheSecond = [](int index) { return index != 1; };
    // From photo 0 of three, photo 1 is refused and the search goes on to 2. With only two photos
    // the same refusal runs off the end, so the answer is the drawn face and not photo 0 again.
    EXPECT_EQ(CharacterRules::NextReadablePhoto(0, 3, notTheSecond), 2);
    EXPECT_EQ(CharacterRules::NextReadablePhoto(0, 2, notTheSecond), -1);

    // The way from (1, 1) to (4, 5) is (3, 4), 5 long. A limit of 2.5 halves it to (1.5, 2), which
    // added to the centre gives (2.5, 3). Both axes shrink by the same factor, so the direction is
    // kept, and z stays at 5.
    const engine::Vec3 centre{1, 1, 5};
    EXPECT_EQ(CharacterRules::LimitedDragTarget(centre, {4, 5, 5}, 2.5f), (engine::Vec3{2.5f, 3, 5}))
        << "cut to the limit along the finger's way";
    // Half a unit from the centre is inside the limit, so the target comes back unchanged.
    EXPECT_EQ(CharacterRules::LimitedDragTarget(centre, {1.5f, 1, 5}, 2.5f), (engine::Vec3{1.5f, 1, 5}));
    // A drag of zero length has no direction to scale along; it must give the centre itself and
    // not a division by zero.
    EXPECT_EQ(CharacterRules::LimitedDragTarget(centre, centre, 2.5f), centre);
}

// Shared ground for the tests that spawn or use tray buttons: an engine, a save, the variable
// assets a button is filled from, a button template and an empty tray. The variables start without
// values, and each test sets the ones it needs.
struct Trays : testing::Test {
    // Members are initialised in the order they are declared, so the engine has to come first: the
    // assets and scene objects below are made with it already running. For the same reason it is
    // destroyed last, after the graph.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};
    // Holds the graph of the latest Run. A further Run replaces it, so a test that runs twice
    // destroys the earlier owner component before calling again.
    engine::Owned<engine::Asset> graph;
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    Quillstep::GuidTable& table = engine::MakeAsset<Quillstep::GuidTable>();
    Variables::SpriteVariable& picture = engine::MakeAsset<Variables::SpriteVariable>();
    Variables::PrefabVariable& whole = engine::MakeAsset<Variables::PrefabVariable>();
    Variables::GameStateVariable& buttonState = engine::MakeAsset<Variables::GameStateVariable>();
    Variables::GameState& unselected = engine::MakeAsset<Variables::GameState>();
    Variables::GameState& fresh = engine::MakeAsset<Variables::GameState>();
    engine::SceneObject& button = engine::SceneObject::Create("Button");
    engine::SceneObject& tray = engine::SceneObject::Create("Tray");

    // InstanceVariables gives each button made from this template a place for its own values;
    // without it OwnValue would have nothing to read. The minimum height of 100 is what the width
    // of a button is worked out from.
    Trays() {
        button.AddComponent<Variables::InstanceVariables>();
        button.AddComponent<engine::LayoutElement>([](auto& element) { element.minHeight = 100; });
    }

    // Only the size matters to these tests, as it decides a button's fitted width; sprites are
    // told apart by identity. Being static, it also serves the tests of the other fixture.
    static engine::Ref<engine::Sprite> Picture(int width, int height) {
        return engine::Sprite::Create(*engine::Texture::Create(width, height));
    }

    /// Runs one task of the graph, on the tray, with the slots given.
    engine::FlowGraphOwner& Run(const std::string& task, const Json& fields, const std::vector<std::string>& guids,
                                const std::function<void(engine::Blackboard&)>& more = {}) {
        // The graph is described as JSON and then read as an asset, so the task's fields go
        // through the same reading as content from a file. Each slot is declared here whether or
        // not the task uses it; a task refers to one by name through Flow::Bound. The parent field
        // is added for every task and always points at the tray.
        Json listed = Json::Array();
        for (const std::string& guid : guids) listed.Add(guid);
        const content::Flow flow =
            content::Flow("Tray")
                .Slot("guids", "texts", listed)
                .Slot("table", "object")
                .Slot("button", "object")
                .Slot("picture", "object")
                .Slot("whole", "object")
                .Slot("state", "object")
                .Slot("unselected", "object")
                .Slot("fresh", "object")
                .Slot("tutorial", "bool")
                .Slot("icons", "object")
                .Slot("tray", "object")
                .Action("spawn", task, Json(fields).Merge({{"parent", content::Flow::Bound("tray")}}));
        // The type entry tells CreateAssetFor what to make; ReadAsset then fills the made asset
        // from the same JSON.
        const Json file = Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
        graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        // The graph is handed over in the setup callback, so the owner has it from the start and
        // does not begin life empty.
        engine::FlowGraphOwner& owner = tray.AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& made) { made.graph = dynamic_cast<engine::FlowGraph&>(*graph); });
        // Object slots cannot be given in the JSON above, since they point at things made by the
        // test, so they are set on the owner's blackboard. Every value is wrapped in a Ref of the
        // type named here.
        engine::Blackboard& board = owner.blackboard();
        board.Set("table", engine::Ref<Quillstep::GuidTable>(table));
        board.Set("button", engine::Ref<engine::SceneObject>(button));
        board.Set("picture", engine::Ref<Variables::SpriteVariable>(picture));
        board.Set("whole", engine::Ref<Variables::PrefabVariable>(whole));
        board.Set("state", engine::Ref<Variables::GameStateVariable>(buttonState));
        board.Set("unselected", engine::Ref<Variables::GameState>(unselected));
        board.Set("fresh", engine::Ref<Variables::GameState>(fresh));
        board.Set("tray", engine::Ref<engine::Transform>(tray.transform()));
        // Extra slots go in before the step, because the task reads its bound fields when the step
        // runs it. A slot set after Run returns would come too late for the spawn.
        if (more) more(board);
        test.Step();
        return owner;
    }

    /// A button's own copy of a variable.
    template <class V>
    static auto OwnValue(engine::Transform& made, V& shared) {
        // The shared variable serves as the key: the same asset asked of two buttons leads to two
        // separate copies. The object must have InstanceVariables, as the pointer is used without
        // a test.
        return made.object().GetComponent<Variables::InstanceVariables>()->InstanceOf(engine::Ref<V>(shared))->Value();
    }
};

// Seven GUIDs go in and three buttons come out. The buttons follow the order of the GUID list, not
// that of the lookup table or the save, and each one gets its picture, whole object and state in
// its own copies of the variables.
TEST_F(Trays, AStickerListMakesAButtonForEachOfferedStickerInItsOrder) {
    const engine::Ref<engine::Sprite> wide = Picture(300, 100), star = Picture(64, 64);
    // A sticker may be a plain sprite or a whole scene object with a StickerPrefab. The second
    // kind is shown in the tray by its Thumbnail, while the object itself goes into the prefab
    // variable.
    engine::SceneObject& character = engine::SceneObject::Create("Character");
    character.AddComponent<StickerPrefab>([&](StickerPrefab& sticker) { sticker.Thumbnail = star; });
    // Keys and values pair up by position, so g-fresh-air leads to a game state, which is neither
    // sort of sticker, and g-character to the scene object. FinishLoading comes after both lists
    // are filled. g-missing is deliberately in neither list.
    table.m_keys = {"g-locked", "g-new", "g-used", "g-fresh-air", "g-character", "g-unseen"};
    table.m_values = {star, wide, star, engine::Ref<engine::Object>(unselected), character, star};
    table.FinishLoading();
    // g-unseen is given no state here, so that the spawn itself has to record one for it.
    save.SetUnlockState("g-locked", ItemUnlockStates::LOCKED);
    for (const char* guid : {"g-new", "g-fresh-air"}) save.SetUnlockState(guid, ItemUnlockStates::UNLOCKED_AND_UNUSED);
    for (const char* guid : {"g-used", "g-character"}) save.SetUnlockState(guid, ItemUnlockStates::UNLOCKED_AND_USED);
    test.log.AllowError("Failed to find sticker with GUID: g-missing");
    test.log.AllowError("Asset with GUID: g-fresh-air is not a sticker");

    Run("Selfie.SpawnStickersWithGuids",
        {{"guids", content::Flow::Bound("guids")},
         {"assetLookupTable", content::Flow::Bound("table")},
         {"buttonPrefab", content::Flow::Bound("button")},
         {"stickerVariable", content::Flow::Bound("picture")},
         {"prefabVariable", content::Flow::Bound("whole")},
         {"buttonStateVariable", content::Flow::Bound("state")},
         {"unselected", content::Flow::Bound("unselected")},
         {"unselectedAndNew", content::Flow::Bound("fresh")}},
        {"g-missing", "g-locked", "g-new", "g-fresh-air", "g-used", "g-character", "g-unseen"});

    // The tray holds the buttons: new, used, then the character.
    ASSERT_EQ(tray.transform().ChildCount(), 3);
    // The first button is g-new, the second g-used and the third g-character. An unused item
    // starts in the fresh state, a used one in the unselected state.
    engine::Transform& first = tray.transform().Child(0);
    engine::Transform& third = tray.transform().Child(2);
    EXPECT_EQ(OwnValue(first, picture), wide);
    EXPECT_EQ(OwnValue(first, buttonState), engine::Ref<Variables::GameState>(fresh));
    EXPECT_EQ(first.object().GetComponent<engine::LayoutElement>()->minWidth, 198) << "300 / 100 x 100 x 0.66";
    EXPECT_EQ(OwnValue(tray.transform().Child(1), buttonState), engine::Ref<Variables::GameState>(unselected));
    EXPECT_EQ(OwnValue(third, picture), star) << "a whole-object sticker shows its thumbnail";
    EXPECT_EQ(OwnValue(third, whole), engine::Ref<engine::SceneObject>(character));
    EXPECT_EQ(save.GetUnlockState("g-unseen"), ItemUnlockStates::LOCKED) << "first seen: recorded as locked";
    EXPECT_THAT(save.m_unlockedAssets.keys(), testing::Contains("g-unseen"));
}

/// A host app that takes every call and keeps the names of the events it was sent.
struct ListeningHost final : engine::HostBridge {
    // Stands for any object on the host's side. Calls that want a result get zero or empty text,
    // and a call named addArgument has its second argument noted. That argument must be present
    // and be text, since at and get throw otherwise.
    struct Receiver final : engine::HostObject {
        // Points into the ListeningHost that made this object, so the host must outlive it. It
        // stays null for the activity object, whose calls are then taken without being noted.
        std::vector<std::string>* events = nullptr;
        void Call(const std::string& method, const engine::HostArguments& arguments) override {
            if (method == "addArgument" && events) events->push_back(std::get<std::string>(arguments.at(1)));
        }
        std::int32_t CallInt(const std::string&) override { return 0; }
        std::int64_t CallLong(const std::string&) override { return 0; }
        std::string CallText(const std::string&) override { return {}; }
    };
    std::shared_ptr<engine::HostObject> CurrentActivity() override { return std::make_shared<Receiver>(); }
    // Every object made this way shares the one events list, so a test finds all noted names in
    // one place, whichever object received them.
    std::shared_ptr<engine::HostObject> NewObject(const std::string&, const engine::HostArguments&) override {
        auto made = std::make_shared<Receiver>();
        made->events = &events;
        return made;
    }
    std::vector<std::string> events;
};

// Follows a sticker from tray to scene. Two pictures are in play: the pick, held in a shared
// variable, and the thumbnail of the whole object. For a whole object the placed sticker must show
// the thumbnail, so the two are made as different sprites.
TEST_F(Trays, AWholeObjectStickerPulledOutShowsItsOwnThumbnailAndLeavesTheTemplateAlone) {
    const engine::Ref<engine::Sprite> picked = Picture(40, 40), thumbnail = Picture(64, 64);
    engine::SceneObject& fairy = engine::SceneObject::Create("Fairy");
    fairy.AddComponent<StickerPrefab>([&](StickerPrefab& sticker) {
        sticker.Thumbnail = thumbnail;
        sticker.DefaultStickerScale = {2, 2, 2};
    });
    engine::SceneObject& stickerTemplate = engine::SceneObject::Create("Sticker");
    stickerTemplate.AddComponent<Variables::InstanceVariables>();
    // The path OCCUPYING_SLOT/Slot is where the spawned copy of the whole object is looked for
    // below; the names must match that lookup.
    stickerTemplate.AddChild("OCCUPYING_SLOT").AddChild("Slot");
    Variables::SpriteVariable& chosenPicture = engine::MakeAsset<Variables::SpriteVariable>();
    chosenPicture.SetValue(picked);
    whole.SetValue(fairy);
    engine::SceneObject& scene = engine::SceneObject::Create("Scene");
    test.log.AllowError("Missing BrandToAnalyticKeyword");
    test.log.AllowError("Missing Tutorial Controller");
    // m_stickerSprite is where the pick is read from and cleared, while m_stickerVariable names
    // the variable whose own copy on the new sticker receives the picture. Keeping them as two
    // assets lets the test tell reading from writing.
    SpawnStickerPrefab& spawner = button.AddComponent<SpawnStickerPrefab>([&](SpawnStickerPrefab& made) {
        made.m_stickerPrefabV2 = stickerTemplate;
        made.m_prefabInstanceParent = scene.transform();
        made.m_stickerSprite.m_variable = chosenPicture;
        made.m_stickerVariable = picture;
        made.m_stickerSubPrefab.m_variable = whole;
        made.m_stickerType = AnalyticBuilder::SubGameMode::MakeASceneCharacter;
    });
    static ListeningHost host;  // Outlives the engine, which may still call it as it closes.
    engine::Bridge::Connect(host);
    // The finger has to be down before the exit event, as the sticker is pulled out by a touch
    // that leaves the button. The step lets the engine take in the posted event.
    engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .x = 10, .y = 10});
    test.Step();

    static_cast<engine::PointerExitHandler&>(spawner).OnPointerExit(engine::PointerEvent{});
    ASSERT_EQ(scene.transform().ChildCount(), 1);
    engine::Transform& placed = scene.transform().Child(0);
    EXPECT_EQ(OwnValue(placed, picture), thumbnail);
    EXPECT_EQ(fairy.GetComponent<StickerPrefab>()->Thumbnail, thumbnail) << "the brand's template is not rewritten";
    const engine::Ref<engine::Transform> slot = placed.Find("OCCUPYING_SLOT/Slot");
    // ASSERT and not EXPECT, because the next line goes through the slot and its only child. The
    // child's scale of 2 comes from the fairy's DefaultStickerScale.
    ASSERT_TRUE(slot && slot->ChildCount() == 1);
    EXPECT_EQ(slot->Child(0).localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_FALSE(chosenPicture.Value()) << "the pick is cleared after the drag";
    EXPECT_THAT(host.events, testing::Contains(testing::EndsWith("MakeASceneCharacter")));
    engine::Input::Post({.kind = engine::InputEvent::Kind::FingerUp, .x = 10, .y = 10});
}

// The inventory finds objects by a name fixed when they are added. This test makes its own engine,
// since it needs neither trays nor variables.
TEST(SharedObjectInventory, TheFirstLivingObjectOfANameKeepsItAndASecondInventoryIsRefused) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    SharedObjectInventory& inventory = engine::SceneObject::Create("Inventory").AddComponent<SharedObjectInventory>();
    test.log.ExpectError("Multiple instances of SharedObjectInventory in the scene");
    engine::SceneObject::Create("Other").AddComponent<SharedObjectInventory>();
    EXPECT_EQ(SharedObjectInventory::Instance(), engine::Ref<SharedObjectInventory>(inventory));

    engine::SceneObject& first = engine::SceneObject::Create("Camera");
    engine::SceneObject& second = engine::SceneObject::Create("Camera");
    engine::SceneObject& lens = engine::SceneObject::Create("Lens");
    // Both objects are called Camera. The first one added keeps the name for as long as it lives,
    // so adding the second changes nothing yet.
    inventory.addObject(first);
    inventory.addObject(second);
    inventory.addObject("MIDGROUND Camera", lens);
    // Renaming comes after adding, which shows that the key is the text given then and not the
    // object's present name.
    lens.SetName("Renamed");
    EXPECT_EQ(inventory.getObject("Camera"), engine::Ref<engine::SceneObject>(first));
    EXPECT_EQ(inventory.getObject("MIDGROUND Camera"), engine::Ref<engine::SceneObject>(lens))
        << "kept under the name it was given";
    EXPECT_FALSE(inventory.getObject("Renamed"));
    // Once the first camera is destroyed its entry no longer blocks the name, but the second must
    // be added again to take it: its earlier attempt was not remembered.
    engine::DestroyNow(first);
    inventory.addObject(second);
    EXPECT_EQ(inventory.getObject("Camera"), engine::Ref<engine::SceneObject>(second)) << "a name whose object is gone";
}

// The number of GUIDs listed decides the path. A single one is put on without any tray, and two or
// more fill the tray and raise the tutorial flag. The three runs share one save and one tray, so
// what an earlier run left behind counts in the later ones.
TEST_F(Trays, OneAccessoryIsChosenAtOnceAndAListIsSeenWholeAndAsksForTheTutorial) {
    AccessoryData& data = engine::MakeAsset<AccessoryData>();
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    hat.AddComponent<AccessoryDataInfo>([&](AccessoryDataInfo& info) { info.m_data = data; });
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    table.m_keys = {"g-hat", "g-bare", "g-locked-hat"};
    table.m_values = {hat, bare, hat};
    table.FinishLoading();
    // The button template doubles as the accessory panel, so hiding the panel in the single case
    // switches off the template too. That is why it is made active again before the list runs.
    const Json fields = {{"guids", content::Flow::Bound("guids")},
                         {"lookupTable", content::Flow::Bound("table")},
                         {"buttonPrefab", content::Flow::Bound("button")},
                         {"accessoryPanel", content::Flow::Bound("button")},
                         {"DoPlayTutorial", content::Flow::Bound("tutorial")}};

    // One GUID: chosen directly, the panel (here the button's object) hidden, no tutorial.
    engine::FlowGraphOwner& one = Run("Selfie.SpawnAccesoriesWithGuids", fields, {"g-hat"});
    EXPECT_FALSE(one.blackboard().Get<bool>("tutorial"));
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(save.GetAssetSeen("g-hat"));
    // Destroys only the owner component, not the tray, so buttons already made stay as children.
    engine::DestroyNow(one);
    button.SetActive(true);

    // A list: each accessory with data is seen, the locked one too; a button needs its component.
    save.SetUnlockState("g-hat", ItemUnlockStates::UNLOCKED_AND_USED);
    test.log.AllowError("No AccessoryDataInfo component found");
    test.log.AllowError("Spawn failed, no component found");
    // g-bare has no AccessoryDataInfo, so it is neither marked seen nor given a button.
    // g-locked-hat leads to the same hat object but has no unlocked state of its own: it is marked
    // seen, yet gets no button.
    engine::FlowGraphOwner& list = Run("Selfie.SpawnAccesoriesWithGuids", fields, {"g-bare", "g-locked-hat", "g-hat"});
    EXPECT_TRUE(list.blackboard().Get<bool>("tutorial"));
    EXPECT_TRUE(save.GetAssetSeen("g-locked-hat"));
    EXPECT_FALSE(save.GetAssetSeen("g-bare"));
    EXPECT_EQ(tray.transform().ChildCount(), 1) << "only the unlocked hat";
    engine::DestroyNow(list);

    // With no accessory manager to hand, a button is made but left unfilled, and a tap on it does nothing.
    button.AddComponent<AccessoryButton>();
    // g-bare is here to make the list two long; g-hat alone would be chosen directly and make no
    // button. The tray still holds the button of the run before, so the count is 1 + 1 and the new
    // one is child 1.
    engine::FlowGraphOwner& unmanaged = Run("Selfie.SpawnAccesoriesWithGuids", fields, {"g-hat", "g-bare"});
    ASSERT_EQ(tray.transform().ChildCount(), 2);
    AccessoryButton& made = *tray.transform().Child(1).object().GetComponent<AccessoryButton>();
    EXPECT_FALSE(made.manager);
    made.OnClick();
    made.OnUnClick();
    EXPECT_FALSE(made.AccessoryInstance);
    engine::DestroyNow(unmanaged);
}

// A decoration needs three things to be offered: an unlocked state, a scene object in the asset
// table and a sprite in the icon table. Each GUID but the first lacks at least one of them.
TEST_F(Trays, ADecorationListOffersTheUnlockedTemplatesThatHaveAnIcon) {
    const engine::Ref<engine::Sprite> icon = Picture(32, 32);
    engine::SceneObject& balloon = engine::SceneObject::Create("Balloon");
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    // g-picture leads to a sprite where a template is needed, and g-bare is left out of the icon
    // table below. g-locked has both a template and an icon, so only its state can keep it out.
    table.m_keys = {"g-balloon", "g-bare", "g-picture", "g-locked"};
    table.m_values = {balloon, bare, icon, balloon};
    table.FinishLoading();
    UnlockIconTable& icons = engine::MakeAsset<UnlockIconTable>();
    icons.m_keys = {"g-balloon", "g-picture", "g-locked"};
    icons.m_values = {icon, icon, icon};
    icons.FinishLoading();
    for (const char* guid : {"g-balloon", "g-bare", "g-picture"})
        save.SetUnlockState(guid, ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("g-locked", ItemUnlockStates::LOCKED);

    Run("Selfie.SpawnDecorationsWithGuids",
        {{"guids", content::Flow::Bound("guids")},
         {"assetLookupTable", content::Flow::Bound("table")},
         {"iconLookupTable", content::Flow::Bound("icons")},
         {"buttonPrefab", content::Flow::Bound("button")},
         {"decorationVariable", content::Flow::Bound("picture")},
         {"decorationPrefabVariable", content::Flow::Bound("whole")},
         {"buttonStateVariable", content::Flow::Bound("state")},
         {"unselected", content::Flow::Bound("unselected")},
         {"unselectedAndNew", content::Flow::Bound("fresh")}},
        {"g-balloon", "g-bare", "g-picture", "g-locked", "g-missing"},
        [&](engine::Blackboard& board) { board.Set("icons", engine::Ref<UnlockIconTable>(icons)); });
    // Passed over without a word: no icon, no template, locked, unknown.
    ASSERT_EQ(tray.transform().ChildCount(), 1);
    engine::Transform& made = tray.transform().Child(0);
    EXPECT_EQ(OwnValue(made, whole), engine::Ref<engine::SceneObject>(balloon));
    EXPECT_EQ(OwnValue(made, picture), icon);
    EXPECT_EQ(OwnValue(made, buttonState), engine::Ref<Variables::GameState>(unselected));
}

// The accessory controls on small scenes of their own.
struct AccessoryControls : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    Variables::GameStateVariable& itemState = engine::MakeAsset<Variables::GameStateVariable>();
    Variables::GameState& off = engine::MakeAsset<Variables::GameState>();
    Variables::GameState& on = engine::MakeAsset<Variables::GameState>();
};

// The items share one variable asset, but each keeps its own copy, and a click has to write to the
// copies of its siblings as well as its own. The clicked component sits on a child, one level
// below the InstanceVariables it changes.
TEST_F(AccessoryControls, TrayItemsActAsRadioButtons) {
    engine::SceneObject& tray = engine::SceneObject::Create("Tray");
    std::vector<engine::Ref<engine::Button>> buttons;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& item = tray.AddChild("Item" + std::to_string(i));
        item.AddComponent<Variables::InstanceVariables>();
        engine::SceneObject& face = item.AddChild("Button");
        buttons.emplace_back(face.AddComponent<engine::Button>());
        face.AddComponent<SetAccessoryStateOnClick>([&](SetAccessoryStateOnClick& radio) {
            radio.m_stateVariable = itemState;
            radio.m_unselected = off;
            radio.m_selected = on;
        });
    }
    // Draws the tray as text, one letter per item: x for an item whose own copy is on, and a dash
    // for anything else, a value not yet set included.
    const auto states = [&] {
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            const auto own =
                tray.transform().Child(i).object().GetComponent<Variables::InstanceVariables>()->GetInstance(
                    engine::Ref<Variables::GameStateVariable>(itemState));
            shown += own->Value() == engine::Ref<Variables::GameState>(on) ? "x" : "-";
        }
        return shown;
    };
    buttons[0]->Click();
    EXPECT_EQ(states(), "x--");
    buttons[1]->Click();
    EXPECT_EQ(states(), "-x-");
    buttons[1]->Click();
    EXPECT_EQ(states(), "-x-") << "a second click leaves it selected";
}

// A slot shows one of its items at a time. Advancing goes to the next and wraps after the last,
// and a static event tells listeners such as the mirrors.
TEST_F(AccessoryControls, ASlotCyclesRoundItsItemsAndTellsTheMirrors) {
    engine::SceneObject& accessory = engine::SceneObject::Create("Bow");
    SlottedAccessory::Slot slot{"ribbon", {}, 0};
    for (const char* name : {"Red", "Green", "Blue"}) slot.items.emplace_back(accessory.AddChild(name));
    int told = 0;
    SlottedAccessory& bow =
        accessory.AddComponent<SlottedAccessory>([&](SlottedAccessory& made) { made.m_slots = {slot}; });
    SlottedAccessory::OnClicked().Add(&accessory, [&] { ++told; });
    // Joins the names of all active items, so two showing together would read as RedGreen and fail
    // the comparison.
    const auto shown = [&] {
        std::string names;
        for (const auto& item : bow.Slots().front().items)
            if (item->activeSelf()) names += item->name();
        return names;
    };
    EXPECT_EQ(shown(), "Red");
    std::vector<std::string> seen;
    for (int tap = 0; tap < 4; ++tap) {
        bow.Advance(0);
        seen.push_back(shown());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Green", "Blue", "Red", "Green"));
    EXPECT_EQ(told, 4);
    // The accessory has one slot, number 0. A number beyond the slots must change nothing and
    // leave the event unraised.
    bow.Advance(3);
    EXPECT_EQ(told, 4) << "no such slot";
    accessory.SetActive(false);
    accessory.SetActive(true);
    EXPECT_EQ(shown(), "Red") << "enabled again, every slot starts at its first item";

    // A mirror found through the shared objects shows its own item of the choice.
    engine::SceneObject::Create("Inventory").AddComponent<SharedObjectInventory>();
    // The order matters here. The inventory exists before the holder adds itself, the step gives
    // the holder time to do so, and the mirror is made last, so that BowHolder can already be
    // found by name. The bow hangs under the holder, which is how the name leads to it.
    engine::SceneObject& holder = engine::SceneObject::Create("BowHolder");
    holder.AddComponent<AddObjectToShadredInventory>();
    accessory.transform().SetParent(holder.transform());
    test.Step();
    engine::SceneObject& mirror = engine::SceneObject::Create("Mirror");
    std::vector<engine::Ref<engine::SceneObject>> copies;
    for (const char* name : {"RedCopy", "GreenCopy", "BlueCopy"}) copies.emplace_back(mirror.AddChild(name));
    mirror.AddComponent<MimicSlottedAccessory>([&](MimicSlottedAccessory& mimic) {
        mimic.items = copies;
        mimic.objectName = "BowHolder";
    });
    // The bow was reset to Red, item 0, so this moves it to Green, item 1. The mirror matches by
    // position in the list, not by name, and shows only copies[1].
    bow.Advance(0);
    EXPECT_FALSE(copies[0]->activeSelf());
    EXPECT_TRUE(copies[1]->activeSelf());
    EXPECT_FALSE(copies[2]->activeSelf());
}

// The chosen state picks the body part through the lookup table, and the chosen object is cloned
// under it. The original is left in place, as the (Clone) in the name shows.
TEST_F(AccessoryControls, TheDressUpCharacterWearsACopyOfEachChosenAccessory) {
    Variables::GameObjectVariable& chosen = engine::MakeAsset<Variables::GameObjectVariable>();
    itemState.SetValue(on);
    engine::SceneObject& character = engine::SceneObject::Create("Character");
    engine::SceneObject& head = character.AddChild("Head");
    auto& lookup = character.AddComponent<Variables::GameStateToGameObject>();
    // Its table is set as a scene sets it, by its described lists.
    const auto& type = engine::TypeOf<Variables::GameStateToGameObject>();
    // The callback receives a bare pointer to the field, so the cast must name the field's exact
    // type. Keys and values pair by position: the state on leads to the head.
    type.FindField("m_keys")->Change(
        &lookup, [&](void* keys) { *static_cast<std::vector<engine::Ref<Variables::GameState>>*>(keys) = {on}; });
    type.FindField("m_values")->Change(&lookup, [&](void* values) {
        *static_cast<std::vector<engine::Ref<engine::SceneObject>>*>(values) = {head};
    });
    engine::SceneObject& crown = engine::SceneObject::Create("Crown");
    engine::SceneObject& cap = engine::SceneObject::Create("Cap");
    character.AddComponent<PlaceAccessoryOnWrenna>([&](PlaceAccessoryOnWrenna& place) {
        place.m_accessoryInstance.m_variable = chosen;
        place.m_selectedAccessory.m_variable = itemState;
        place.m_lookupTable = lookup;
    });
    const PlaceAccessoryOnWrenna& place = *character.GetComponent<PlaceAccessoryOnWrenna>();

    chosen.SetValue(crown);
    ASSERT_TRUE(place.worn());
    EXPECT_EQ(place.worn()->name(), "Crown(Clone)");
    EXPECT_EQ(place.worn()->transform().parent().Get(), &head.transform());
    EXPECT_EQ(place.worn()->layer(), PlaceAccessoryOnWrenna::kWornLayer);
    chosen.SetValue(cap);
    // The step lets the removal of the crown's copy take effect before the children are counted.
    test.Step();
    EXPECT_EQ(head.transform().ChildCount(), 1) << "the crown's copy went";
    EXPECT_EQ(place.worn()->name(), "Cap(Clone)");
    chosen.SetValue(nullptr);
    EXPECT_EQ(place.worn()->name(), "Cap(Clone)") << "choosing none keeps it";
}

// The hit point is in world space, while the range and the position are local to the stage. The
// stage stands at x 10 so that mixing the two up would give wrong numbers.
TEST_F(AccessoryControls, TheDressUpCharacterSlidesWithinItsRangeKeepingWhereItWasGrabbed) {
    engine::SceneObject& stage = engine::SceneObject::Create("Stage");
    stage.transform().SetPosition({10, 0, 0});
    engine::SceneObject& character = stage.AddChild("Character");
    character.transform().SetLocalPosition({1, 2, 0});
    SlideWrennaOnscreen& slide = character.AddComponent<SlideWrennaOnscreen>([](SlideWrennaOnscreen& made) {
        made.m_min = -3;
        made.m_max = 4;
    });
    engine::DragHandler& handler = slide;
    engine::PointerEvent event;
    const auto at = [&](float worldX) {
        event.hit.object = character;
        event.hit.worldPosition = {worldX, 5, 0};
    };
    // The character stands at world x 10 + 1 = 11, so a grab at 11.5 keeps an offset of 0.5. A
    // drag to 12.5 then puts it at world 12, local 2. A drag to 40 would be local 29.5 and is held
    // at 4. The hit's y of 5 is not taken over.
    at(11.5f);  // Grabbed half a unit right of its middle.
    handler.OnBeginDrag(event);
    at(12.5f);
    handler.OnDrag(event);
    EXPECT_EQ(character.transform().localPosition(), (engine::Vec3{2, 2, 0})) << "no jump; y and z stay";
    at(40);
    handler.OnDrag(event);
    EXPECT_EQ(character.transform().localPosition().x, 4) << "stopped at its right end";
    event.hit.object = nullptr;
    handler.OnDrag(event);
    EXPECT_EQ(character.transform().localPosition().x, 4) << "a finger over nothing moves nothing";
}

// Four small components in one test, each driven by a setting: a variable, the selfie mode or the
// switch for alternate pictures.
TEST_F(AccessoryControls, TheCompanionRemovalPicturesAndAlternatesFollowTheirSettings) {
    // A companion shows every copy that names the state, and only those; a press takes the accessory off.
    engine::SceneObject& companion = engine::SceneObject::Create("Companion");
    engine::SceneObject& hat = companion.AddChild("Hat");
    engine::SceneObject& feather = companion.AddChild("Feather");
    engine::SceneObject& scarf = companion.AddChild("Scarf");
    const auto mimic = [&](engine::SceneObject& copy, Variables::GameState& state) {
        return PoseWithCharacterMimic::AccessoryMimic{
            copy.name(), Variables::GameStateReference(engine::Ref<Variables::GameState>(state)), copy};
    };
    itemState.SetValue(on);
    // The scarf, which does not match, is listed between the two that do, so stopping at the first
    // match or the first miss would leave the feather hidden.
    companion.AddComponent<PoseWithCharacterMimic>([&](PoseWithCharacterMimic& pose) {
        pose.m_currentState.m_variable = itemState;
        pose.m_mimicAccessories = {mimic(hat, on), mimic(scarf, off), mimic(feather, on)};
    });
    EXPECT_TRUE(hat.activeSelf() && feather.activeSelf());
    EXPECT_FALSE(scarf.activeSelf());
    RemoveAccessoryOnTouch& remove = companion.AddComponent<RemoveAccessoryOnTouch>(
        [&](RemoveAccessoryOnTouch& made) { made.m_selectedAccessory.m_variable = itemState; });
    // The press empties the variable instead of setting it to off. An empty value matches no copy,
    // so the scarf, which names off, stays hidden as well.
    static_cast<engine::PointerDownHandler&>(remove).OnPointerDown(engine::PointerEvent{});
    EXPECT_FALSE(itemState.Value());
    EXPECT_FALSE(hat.activeSelf() || feather.activeSelf() || scarf.activeSelf());

    // The decoration view shows the chosen place in the scene mode.
    Variables::Texture2DVariable& place = engine::MakeAsset<Variables::Texture2DVariable>();
    const engine::Ref<engine::Texture> park = engine::Texture::Create(2, 2);
    place.SetValue(park);
    const engine::Ref<engine::Material> view = engine::Material::Create(engine::Shader::kSprite);
    // The mode is set before the component is made, since the texture is expected on the material
    // straight after AddComponent.
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAScene;
    engine::SceneObject::Create("View").AddComponent<SetBaseTextureForDecorationState>(
        [&](SetBaseTextureForDecorationState& base) {
            base.m_material = view;
            base.m_memeBackgroundTexture.m_variable = place;
        });
    EXPECT_EQ(view->mainTexture(), park);

    // An alternate picture shows only while the app is set to show them, and says what it lacks.
    const engine::Ref<engine::Sprite> plain = Trays::Picture(2, 2), alternate = Trays::Picture(4, 4);
    // Makes a fresh picture on each call, because the choice is made when the component is added.
    // The Image goes on first, as SelectAlternateImage looks for it on its own object.
    const auto picture = [&](engine::Ref<engine::Sprite> set) {
        engine::SceneObject& made = engine::SceneObject::Create("Picture");
        engine::Image& image = made.AddComponent<engine::Image>([&](engine::Image& i) { i.sprite = plain; });
        made.AddComponent<SelectAlternateImage>([&](SelectAlternateImage& select) { select.m_alternateImage = set; });
        return image.sprite;
    };
    EXPECT_EQ(picture(alternate), plain);
    ToggleShowAltermateImages::Toggle();
    EXPECT_EQ(picture(alternate), alternate);
    test.log.ExpectError("No alternate image set");
    EXPECT_EQ(picture(nullptr), plain);
    test.log.ExpectError("Failed to find image component");
    engine::SceneObject::Create("Bare").AddComponent<SelectAlternateImage>();
    // The switch is static and outlives this test's objects, so a second toggle puts it back as it
    // was.
    ToggleShowAltermateImages::Toggle();
}

// A decoration's watcher follows the chosen hotspot variable. When that names a hotspot, the whole
// decoration is moved under the hotspot's place, and both sides record it: the hotspot in its
// state and target, the decoration in its own copy of the decoration state.
TEST_F(AccessoryControls, AWatchedHotspotTakesADecorationAndTheOneBeforeGoes) {
    Variables::GameStateVariable& hotspotState = engine::MakeAsset<Variables::GameStateVariable>();
    Variables::GameObjectVariable& held = engine::MakeAsset<Variables::GameObjectVariable>();
    Variables::GameObjectVariable& chosenHotspot = engine::MakeAsset<Variables::GameObjectVariable>();
    engine::SceneObject& spot = engine::SceneObject::Create("Hotspot");
    spot.SetLayer(7);
    engine::SceneObject& place = spot.AddChild("Place");
    spot.AddComponent<Hotspot>([&](Hotspot& hotspot) {
        hotspot.m_currentHotspotState.m_variable = hotspotState;
        hotspot.m_occupiedHotspotState = Variables::GameStateReference(engine::Ref<Variables::GameState>(on));
        hotspot.m_currentDecorationState.m_variable = itemState;
        hotspot.m_decorationInSlotState = Variables::GameStateReference(engine::Ref<Variables::GameState>(on));
        hotspot.m_decorationParent = place.transform();
        hotspot.m_target.m_variable = held;
    });
    // The watcher sits on a child, yet it is the root with the InstanceVariables that gets moved.
    // The child also shows that the hotspot's layer, 7, reaches the parts below the root.
    const auto decoration = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& made = engine::SceneObject::Create(name);
        made.AddComponent<Variables::InstanceVariables>();
        made.AddChild("Part").AddComponent<WatchForHotspot>(
            [&](WatchForHotspot& watch) { watch.m_target.m_variable = chosenHotspot; });
        return made;
    };
    engine::SceneObject& balloon = decoration("Balloon");
    chosenHotspot.SetValue(spot);
    EXPECT_EQ(balloon.transform().parent().Get(), &place.transform());
    EXPECT_EQ(balloon.transform().localPosition(), engine::Vec3{});
    EXPECT_EQ(balloon.transform().Child(0).object().layer(), 7);
    EXPECT_EQ(held.Value().Get(), &balloon);
    EXPECT_EQ(hotspotState.Value(), engine::Ref<Variables::GameState>(on));
    const auto own = balloon.GetComponent<Variables::InstanceVariables>()->GetInstance(
        engine::Ref<Variables::GameStateVariable>(itemState));
    EXPECT_EQ(own->Value(), engine::Ref<Variables::GameState>(on)) << "the decoration's own state is in the slot";
    EXPECT_FALSE(itemState.Value()) << "the shared one is left alone";

    // A Ref turns empty when its object is destroyed, whereas the plain reference balloon must not
    // be used after that. The step lets the destruction take effect.
    const engine::Ref<engine::SceneObject> first = balloon;
    engine::SceneObject& bunting = decoration("Bunting");  // Watching from its start: it goes in at once.
    test.Step();
    EXPECT_FALSE(first) << "the decoration held before is destroyed";
    EXPECT_EQ(held.Value().Get(), &bunting);
}

}  // namespace
}  // namespace Selfie
