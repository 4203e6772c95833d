// The graph commands over the unlockables and the unlock states of the save.
#include <gtest/gtest.h>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/unlocks/UnlockTasks.h"
#include "platform/flow/FlowGraph.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Flow.h"

namespace Selfie {
namespace {

using engine::Json;
using Quillstep::ItemUnlockStates;
using Quillstep::PackageUnlockStates;

// GoogleTest builds a new fixture for each test: the constructor fills the unlock table and picks
// the current brand, Run plays a flow of graph commands, and the test then reads the save or the
// blackboard. Members are built in the order they are declared, so the engine stands before the
// save is fetched, and the graph is released before the engine.
struct UnlockTasks : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterFlow, Register}};
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();
    engine::Owned<engine::Asset> graph;

    /// Two brands' assets and some for every brand, in two packages.
    UnlockTasks() {
        // No state is written to the save here. A test sets just the ones it needs, and what it
        // leaves alone counts as locked.
        UnlockData data;
        const auto asset = [](std::string guid, AssetBrand brand, AssetCategory category, std::string package) {
            return UnlockAsset{.m_guid = std::move(guid),
                               .m_assetPackage = std::move(package),
                               .m_assetBrandID = brand,
                               .m_assetCategory = category};
        };
        // The lists are compared in this order, so moving a record changes the expected results.
        // For the sticker list of the current brand, s-raccoon fails by its brand alone and
        // f-pixie by its category alone.
        data.m_assets = {asset("s-shared", AssetBrand::SHARED, AssetCategory::STICKERS, "base"),
                         asset("s-pixie", AssetBrand::PIXIE_PARADE, AssetCategory::STICKERS, "base"),
                         asset("f-pixie", AssetBrand::PIXIE_PARADE, AssetCategory::FRAMES, "spring"),
                         asset("s-raccoon", AssetBrand::ROCKET_RACCOONS, AssetCategory::STICKERS, "spring"),
                         asset("s-pixie-2", AssetBrand::PIXIE_PARADE, AssetCategory::STICKERS, "spring")};
        // No asset names summer, so it shows that a package can be reported as new without holding
        // anything.
        data.m_packages = {{.m_assetPackage = "base"}, {.m_assetPackage = "spring"}, {.m_assetPackage = "summer"}};
        // SHARED has no record here. The copy to the save therefore has no brand status to pass on
        // to s-shared, which is expected to stay locked.
        data.m_BrandID = {
            {.m_brandUnlockStatus = UnlockStatus::UNLOCKED, .m_assetBrandName = AssetBrand::PIXIE_PARADE},
            {.m_brandUnlockStatus = UnlockStatus::LOCKED, .m_assetBrandName = AssetBrand::ROCKET_RACCOONS}};
        // The commands get no table as a parameter; they work on the current one, so it must be
        // filled before a flow runs.
        Unlockables::Current().PopulateFromJson(data);
        Quillstep::App::Of("ARSelfieApp").currentBrand = static_cast<int>(AssetBrand::PIXIE_PARADE);
    }

    // Builds a graph asset from the flow's JSON, hands it to an owner on a new object and steps
    // the engine before returning. A flow whose slots need objects can't use it, as there is no
    // moment to fill them. The fixture keeps one graph at a time, so finish with one owner before
    // running the next flow.
    engine::FlowGraphOwner& Run(const content::Flow& flow) {
        const Json file = Json{{"type", "FlowGraph"}}.Merge(flow.ToJson());
        graph = engine::CreateAssetFor(file);
        engine::ReadAsset(*graph, file, {"graph.asset", nullptr});
        // A cast to a reference throws std::bad_cast for an asset of another type, so a wrong
        // "type" fails here and not later through a missing graph.
        auto& made = dynamic_cast<engine::FlowGraph&>(*graph);
        auto& owner = engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
            [&](engine::FlowGraphOwner& o) { o.graph = made; });
        // The actions run in these steps; the callers read their results straight after.
        test.Step(2);
        return owner;
    }
    std::vector<std::string> Texts(engine::FlowGraphOwner& owner, std::string_view slot) {
        return owner.blackboard().Get<std::vector<std::string>>(slot);
    }
};

// A brand's status reaches its assets: a locked brand locks even used ones, an unlocked one offers its locked ones as
// new and keeps the rest; marking an asset used leaves a locked one locked.
TEST_F(UnlockTasks, ABrandsStatusReachesItsAssetsAndOnlyAnOfferedAssetCanBeUsed) {
    // Both start as used, so that only the brand decides how they end: the locked one takes
    // s-raccoon back, the unlocked one leaves f-pixie as it is.
    save.SetUnlockState("s-raccoon", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("f-pixie", ItemUnlockStates::UNLOCKED_AND_USED);
    // The copy has to come first. s-pixie has no state until its unlocked brand offers it as new,
    // and marking it used before that would meet a locked asset and change nothing.
    Run(content::Flow("Copy")
            .Action("copy", "Selfie.CopyUnlockDataToSave")
            .Action("used", "Selfie.MarkAssetAsUsed", {{"guid", "s-pixie"}})
            .Action("locked", "Selfie.MarkAssetAsUsed", {{"guid", "s-raccoon"}}));
    // s-pixie goes from locked to new by the copy and then to used by its mark. s-pixie-2 gets the
    // copy alone and stays new. s-raccoon is locked by the copy, and its mark doesn't reopen it.
    const struct {
        const char* guid;
        ItemUnlockStates state;
    } cases[] = {{"s-raccoon", ItemUnlockStates::LOCKED},
                 {"f-pixie", ItemUnlockStates::UNLOCKED_AND_USED},
                 {"s-pixie", ItemUnlockStates::UNLOCKED_AND_USED},
                 {"s-pixie-2", ItemUnlockStates::UNLOCKED_AND_UNUSED},
                 {"s-shared", ItemUnlockStates::LOCKED}};
    for (const auto& [guid, state] : cases) EXPECT_EQ(save.GetUnlockState(guid), state) << guid;

    // The state travels through the graph as an int, hence the cast in the check. A command that
    // wrote nothing would leave the slot at -1.
    engine::FlowGraphOwner& owner = Run(content::Flow("State")
                                            .Slot("state", "int", -1)
                                            .Action("get", "Selfie.GetAssetUnlockState",
                                                    {{"guid", "s-pixie-2"}, {"state", content::Flow::Bound("state")}}));
    EXPECT_EQ(owner.blackboard().Get<int>("state"), static_cast<int>(ItemUnlockStates::UNLOCKED_AND_UNUSED));
}

// A category's GUIDs are those of the current brand and of every brand, in the table's order; a package's are its
// own; a newly unlocked package is listed until it has been shown.
TEST_F(UnlockTasks, ListsACategorysAndAPackagesAssetsAndTheNewlyUnlockedPackages) {
    // The package base gets no state, so that marking it below meets a locked package.
    save.SetIsPackageUnlocked("spring", PackageUnlockStates::NEWLY_UNLOCKED);
    save.SetIsPackageUnlocked("summer", PackageUnlockStates::NEWLY_UNLOCKED);
    // The order of the actions is part of the test: "new" lists the packages before spring is
    // marked as shown, "again" lists them afterwards into a slot of its own. The slot "unknown"
    // starts with an entry, to prove that a package without a record clears the list instead of
    // leaving it.
    engine::FlowGraphOwner& owner =
        Run(content::Flow("Lists")
                .Slot("stickers", "texts")
                .Slot("spring", "texts")
                .Slot("unknown", "texts", Json::Array({"stale"}))
                .Slot("packages", "texts")
                .Slot("later", "texts")
                .Action("category", "Selfie.GetGuidsForCategory",
                        {{"assetCategory", static_cast<int>(AssetCategory::STICKERS)},
                         {"saveAs", content::Flow::Bound("stickers")}})
                .Action("package", "Selfie.GetAssetsInPackage",
                        {{"packageName", "spring"}, {"saveAs", content::Flow::Bound("spring")}})
                .Action("none", "Selfie.GetAssetsInPackage",
                        {{"packageName", "winter"}, {"saveAs", content::Flow::Bound("unknown")}})
                .Action("new", "Selfie.GetNewlyUnlockedPackages", {{"saveAs", content::Flow::Bound("packages")}})
                .Action("shown", "Selfie.MarkPackageAsUnlocked", {{"packageName", "spring"}})
                .Action("locked", "Selfie.MarkPackageAsUnlocked", {{"packageName", "base"}})
                .Action("again", "Selfie.GetNewlyUnlockedPackages", {{"saveAs", content::Flow::Bound("later")}}));
    EXPECT_EQ(Texts(owner, "stickers"), (std::vector<std::string>{"s-shared", "s-pixie", "s-pixie-2"}));
    // The current brand plays no part here: s-raccoon is listed although it belongs to another
    // one.
    EXPECT_EQ(Texts(owner, "spring"), (std::vector<std::string>{"f-pixie", "s-raccoon", "s-pixie-2"}));
    EXPECT_TRUE(Texts(owner, "unknown").empty());
    EXPECT_EQ(Texts(owner, "packages"), (std::vector<std::string>{"spring", "summer"}));
    EXPECT_EQ(Texts(owner, "later"), std::vector<std::string>{"summer"});
    EXPECT_EQ(save.GetIsPackageUnlocked("spring"), PackageUnlockStates::UNLOCKED);
    // Only a new package moves on to unlocked; the mark on this one had no effect.
    EXPECT_EQ(save.GetIsPackageUnlocked("base"), PackageUnlockStates::LOCKED);
}

// Pictures that the table does not know are left out, and the new ones come first; unlocked outfits are picked out
// in order; an icon is found, or none is given.
TEST_F(UnlockTasks, PicksOutKnownPicturesNewFirstUnlockedOutfitsAndIcons) {
    // Keys and values pair up by position, and one table holds textures and outfits alike. The
    // texture stranger and the outfit boots are left out on purpose, so a lookup for them finds no
    // GUID.
    auto& table = engine::MakeAsset<Quillstep::GuidTable>();
    const engine::Ref<engine::Texture> used = engine::Texture::Create(1, 1), fresh = engine::Texture::Create(1, 1),
                                       stranger = engine::Texture::Create(1, 1);
    auto& hat = engine::MakeAsset<Variables::GameState>();
    auto& cape = engine::MakeAsset<Variables::GameState>();
    auto& boots = engine::MakeAsset<Variables::GameState>();
    table.m_keys = {"t-used", "t-fresh", "o-hat", "o-cape"};
    table.m_values = {used, fresh, engine::Ref<engine::Object>(hat), engine::Ref<engine::Object>(cape)};
    // This comes after both arrays are filled, as with the icon table below; keep that order when
    // adding entries.
    table.FinishLoading();
    save.SetUnlockState("t-used", ItemUnlockStates::UNLOCKED_AND_USED);
    save.SetUnlockState("t-fresh", ItemUnlockStates::UNLOCKED_AND_UNUSED);
    save.SetUnlockState("o-hat", ItemUnlockStates::UNLOCKED_AND_USED);
    auto& pictures = engine::MakeAsset<Variables::Texture2DArrayVariable>();
    // The used picture stands before the new one, so the expected order can't come from merely
    // keeping the input's.
    pictures.m_currentValue = {used, stranger, fresh};
    auto& outfits = engine::MakeAsset<Variables::GameStateArrayVariable>();
    // Each outfit is a case of its own: boots has no GUID, cape has one but no state in the save,
    // and hat is unlocked. Only hat may come out.
    outfits.m_currentValue = {boots, cape, hat};
    auto& icons = engine::MakeAsset<UnlockIconTable>();
    // The icon table knows t-used, while the flow asks for t-fresh: the GUID is unlocked, yet it
    // has no icon.
    icons.m_keys = {"t-used"};
    icons.m_values = {engine::Sprite::Create(*used)};
    icons.FinishLoading();

    const auto graph = content::Flow("Pick")
                           .Slot("pictures", "object")
                           .Slot("outfits", "object")
                           .Slot("table", "object")
                           .Slot("icons", "object")
                           .Slot("guids", "texts")
                           .Slot("unlocked", "objects")
                           .Slot("icon", "object")
                           .Slot("found", "bool", true)
                           .Action("pictures", "Selfie.GetGuidsForTextures",
                                   {{"target", content::Flow::Bound("pictures")},
                                    {"lookupTable", content::Flow::Bound("table")},
                                    {"saveAs", content::Flow::Bound("guids")}})
                           .Action("outfits", "Selfie.GetAllUnlockedOutfits",
                                   {{"allOutfits", content::Flow::Bound("outfits")},
                                    {"lookupTable", content::Flow::Bound("table")},
                                    {"unlockedOutfits", content::Flow::Bound("unlocked")}})
                           .Action("icon", "Selfie.GetIconForAsset",
                                   {{"table", content::Flow::Bound("icons")},
                                    {"guid", "t-fresh"},
                                    {"unlockIcon", content::Flow::Bound("icon")},
                                    {"didFindIcon", content::Flow::Bound("found")}});
    // These are the steps of Run written out, because the slots that hold assets must be filled
    // after the owner exists and before the engine steps. The local flow hides the member of the
    // same name, hence this->graph.
    const Json file = Json{{"type", "FlowGraph"}}.Merge(graph.ToJson());
    this->graph = engine::CreateAssetFor(file);
    engine::ReadAsset(*this->graph, file, {"graph.asset", nullptr});
    auto& owner = engine::SceneObject::Create("Agent").AddComponent<engine::FlowGraphOwner>(
        [&](engine::FlowGraphOwner& o) { o.graph = dynamic_cast<engine::FlowGraph&>(*this->graph); });
    owner.blackboard().Set("pictures", engine::Ref<engine::Object>(pictures));
    owner.blackboard().Set("outfits", engine::Ref<engine::Object>(outfits));
    owner.blackboard().Set("table", engine::Ref<engine::Object>(table));
    owner.blackboard().Set("icons", engine::Ref<engine::Object>(icons));
    // The icon slot starts with an unrelated object and "found" starts as true, so the checks at
    // the end prove that a failed lookup resets both.
    owner.blackboard().Set("icon", engine::Ref<engine::Object>(hat));
    test.Step(2);

    EXPECT_EQ(Texts(owner, "guids"), (std::vector<std::string>{"t-fresh", "t-used"}));
    const auto unlocked = owner.blackboard().Get<engine::ObjectList>("unlocked");
    EXPECT_EQ(unlocked, (engine::ObjectList{engine::Ref<engine::Object>(hat)}));
    EXPECT_FALSE(owner.blackboard().Get<bool>("found"));
    EXPECT_FALSE(owner.blackboard().Get<engine::Ref<engine::Object>>("icon"));
}

}  // namespace
}  // namespace Selfie
