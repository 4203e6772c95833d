/*
 * Plays the selfie app's scene changes in a rig, on a small game that Selfie() builds. The app
 * finds a scene's bundle in a table that is itself loaded from the permanent bundle, so a test
 * that asks the manager directly must first wait for that table. Loading takes frames, so the
 * tests run the rig until something is done or shown and only then look at which bundles are
 * loaded and what the log says. The three tests enter by the loading screen, by a play button that
 * waits for data, and by a stub that opens a scene by itself.
 */
#include <gmock/gmock.h>

#include "container/AssetBundleManagement.h"
#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/flow/VarnelFlow.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"
#include "tools/content/Scenery.h"

namespace Quillstep {
namespace {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

constexpr const char* kPrefix = "vlmo_ar_selfie_app_";
// The name is made a std::string first because two character pointers cannot be joined with +.
std::string Bundle(const char* name) { return kPrefix + std::string(name); }

/// The selfie app's layout: its tables in the permanent bundle, a title and a hub of their own, and a brand bundle.
content::Game Selfie() {
    content::Game game("selfie");
    // Keys and values are paired by place, so "Hub_v2" leads to the hub bundle. The library's
    // entry marks the permanent bundle as always loaded, which is what later makes a request to
    // unload it have no effect.
    content::Bundle& permanent = game.AddBundle(Bundle("permanently_loaded"));
    permanent
        .AddData("SceneToBundle", "Com.Quillstep.ARSelfieApp.SceneToBundle",
                 {{"m_keys", Json::Array({"Hub_v2"})}, {"m_values", Json::Array({Bundle("hub")})}})
        .AddData("AssetBundleLibrary", "Com.Quillstep.ARSelfieApp.AssetBundleLibrary",
                 {{"m_keys", Json::Array({Bundle("permanently_loaded")})},
                  {"m_values", Json::Array({{{"m_name", Bundle("permanently_loaded")}, {"m_isAlwaysLoaded", true}}})}});
    content::Bundle& title = game.AddBundle(Bundle("title")).DependsOn(permanent);
    content::Scene& scene = title.AddScene("Title");
    // The launch starts in this scene, so the title bundle is the one in use when a test begins.
    game.MainScene(title, "Title");
    scene.Add(content::Camera2D());
    game.AddBundle(Bundle("hub")).DependsOn(permanent).AddScene("Hub_v2").Add("Hub");
    // Holds no scene: it is there to be loaded as the brand's bundle when a scene changes.
    game.AddBundle(Bundle("shared")).DependsOn(permanent);
    return game;
}

TEST(SelfieFlow, ChangesByItsSceneTableAndLoadsTheBrandsBundle) {
    rig::Rig rig(Register);
    rig.Launch(Selfie());
    App& selfie = App::Of("ARSelfieApp");
    // The brand decides which extra bundle comes with the next scene, here the one ending in
    // "shared".
    selfie.currentBrand = kSharedBrand;
    BundleManager& bundles = BundleManager::Instance(selfie);
    // Even a name the table holds has no bundle until the table is loaded.
    EXPECT_EQ(bundles.GetBundleForScene("Hub_v2"), std::nullopt);
    const auto table = bundles.LoadSceneToBundleAsync();
    const auto library = bundles.LoadAssetBundleLibraryAsync();
    // Both are waited for: the scene table is used just below, and the library is what protects
    // the permanent bundle at the end.
    rig.RunUntil([&] { return table->IsDone() && library->IsDone(); });
    ASSERT_TRUE(bundles.sceneTable());
    // The built table names only the hub. Adding the running scene by its path tells the manager
    // which bundle is being left, so that the change can unload the title's.
    bundles.sceneTable()->m_sceneToBundle[Scenes::Active().path()] = Bundle("title");
    EXPECT_EQ(bundles.GetBundleForScene("Hub"), std::nullopt);  // The table knows the versioned name only.

    SceneObject& holder = SceneObject::Create("Loading");
    SceneObject::Create("Version").transform().SetParent(holder.transform());
    SceneObject::Create("Picture").transform().SetParent(holder.transform());
    holder.AddComponent<LoadingScreenSingleton>([](LoadingScreenSingleton& made) { made.app = "ARSelfieApp"; });
    // The caller gives the plain name, and the loading screen arrives at "Hub_v2", the only hub
    // the table knows. The "Hub" waited for next is the object inside that scene.
    LoadingScreenSingleton::Instance(selfie)->LoadNextScene("Hub");
    rig.RunUntilShown("Hub");

    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("hub")));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("shared")));
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("title")));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("permanently_loaded")));
    EXPECT_TRUE(rig.log.Has("loading brand bundle: vlmo_ar_selfie_app_shared"));
    EXPECT_TRUE(rig.log.Has("unloading bundle: vlmo_ar_selfie_app_title"));

    bundles.UnloadAssetBundle(Bundle("permanently_loaded"));  // The library keeps it.
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("permanently_loaded")));
}

TEST(SelfieFlow, ItsPlayButtonOpensOnceTheDataBundleHasComeOrFailedAndSaysWhich) {
    rig::Rig rig(Register);
    rig.Launch(Selfie());
    // The first bundle exists. The second row ends at a gamedata bundle that Selfie() does not
    // add, so it covers a load that fails.
    const struct {
        const char* bundle;
        const char* said;
    } cases[] = {{"vlmo_ar_selfie_app_shared", "Loaded Bundle: vlmo_ar_selfie_app_shared"},
                 {"", "The data bundle vlmo_ar_selfie_app_gamedata did not load"}};
    for (const auto [bundle, said] : cases) {
        SceneObject& play = SceneObject::Create("Play");
        Button& button = play.AddComponent<Button>();
        play.AddComponent<GameDataLoader>([&](GameDataLoader& made) {
            made.app = "ARSelfieApp";
            made.m_bundleName = bundle;
            made.m_playButton = button;
        });
        // The button must be closed as soon as the loader is added, before a frame has run, or a
        // quick tap could start play without its data.
        EXPECT_FALSE(button.interactable()) << said;
        // The same wait serves both rows: a failed load must open the button too, or the player
        // would be stuck.
        rig.RunUntil([&] { return button.interactable(); });
        EXPECT_TRUE(rig.log.Has(said));
    }
    // The failed load must not be reported as a success as well.
    EXPECT_FALSE(rig.log.Has("Loaded Bundle: vlmo_ar_selfie_app_gamedata"));
}

TEST(SelfieFlow, ItsStubOpensTheDressUpEntryByItselfThroughTheTable) {
    rig::Rig rig(Register);
    content::Game game = Selfie();
    // The table from Selfie() does not name "Title", so the stub could not find its bundle; this
    // one does.
    game.AddBundle(Bundle("permanently_loaded"))
        .AddData("SceneToBundle", "Com.Quillstep.ARSelfieApp.SceneToBundle",
                 {{"m_keys", Json::Array({"Title"})}, {"m_values", Json::Array({Bundle("title")})}});
    content::Bundle& stubs = game.AddBundle(Bundle("stub"));
    content::Scene& stub = stubs.AddScene("Stub");
    // Makes the launch begin in the stub and not in the title.
    game.MainScene(stubs, "Stub");
    stub.Add(content::Camera2D());
    // With AutoLoadDressmorph on, the stub opens m_dmpScene without a tap, and the test makes
    // none. Both scenes are given, so reaching "Title" shows that the right one was chosen.
    stub.Add("Entries").With("Com.Quillstep.ARSelfieApp.StubLoader",
                             {{"m_dmpScene", "Title"}, {"m_glimletsScene", "Hub_v2"}, {"AutoLoadDressmorph", true}});
    // Gives the title an object to wait for, so that its showing proves the change has arrived.
    game.AddBundle(Bundle("title")).AddScene("Title").Add("Dressing");
    rig.Launch(game);
    rig.RunUntilShown("Dressing");
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded(Bundle("title")));
}

}  // namespace
}  // namespace Quillstep
