/*
 * Plays the shell sample through a rig, from launch over scene changes to exit, and checks which
 * scenes, bundles, log lines and save files result. The flow tests follow one path: the loading
 * screen takes a scene name, the bundle manager loads the bundle named after it and drops the old
 * one, and the loading picture goes once the scene shows. The save tests use the same path, since
 * a scene change, a pause and an exit write the record. Others put a broken, newer or oversized
 * file in place first, or kill a process while it writes. Helpers look up the loading screen and
 * the save path anew at every call, as both depend on the running rig.
 */
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <thread>

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/tests/ShellSample.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/Rig.h"
#include "tools/content/Game.h"
#include "tools/content/Scenery.h"

namespace samples {
void Shell(content::Game& game);
}

namespace Quillstep {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;
using namespace engine;
using Save = SaveGame<FerritSaveData>;

// The folder below the rig's data folder is named after the game id and not the app name. Tests
// that prepare a file have to write it here before the game first loads its record.
std::string SaveFileOf(rig::Rig& rig) { return Files::Join(rig.dataFolder(), "vlmo_ferrit/Save.json"); }

// Gives the sample as content that can still be changed, so a test can add bundles and scenes to
// it before the launch.
content::Game ShellGame() {
    content::Game game("shell");
    samples::Shell(game);
    return game;
}

/// Stand-alone, no launch registers the shell: the stub's own type lookup does. The tests that set the app up before
/// anything is looked up register the waiting games as that lookup would.
void RegisterAsTheStubsLookupWould() { Use<TypeRegistry>().RegisterDeferred(); }

// Dereferences the instance without a check, so call it only while the Ferrit app has a loading
// screen or can provide one.
LoadingScreenSingleton& Loading() { return *LoadingScreenSingleton::Instance(App::Of("Ferrit")); }

TEST(ShellFlow, StandAloneItTakesTheSameRoadFromTheBundlesThatShipWithTheApp) {
    rig::Rig rig(RegisterShellSample);
    RegisterAsTheStubsLookupWould();
    // The bundles must lie in the platform's folder below the streaming assets before the stub
    // scene loads, because in this mode nothing is fetched from a server.
    const std::string shipped = Files::Join(rig.streamingAssetsFolder(), "Android");
    for (const std::string& file : Files::FilesIn(Files::Join(rig::SamplesFolder(), "shell/Android"))) {
        Files::Copy(file, Files::Join(shipped, std::string(Files::NameOf(file))));
    }
    App::Of("Ferrit").bundleMode = BundleLoadingMode::BUNDLES_BUILTIN;
    // Stand-alone, the stub is part of the app, and the container has no game URL.
    content::Scene stub("Stub");
    stub.Add(content::Camera2D());
    stub.Add("Stub").With("Com.Quillstep.Ferrit.StubLoader", {{"m_startupScene", "Splash"}});
    Scenes::AddBuiltIn({"Scenes/Stub", stub.ToJson()});
    // An empty URL at the start makes the later check meaningful: the address found there was set
    // by the shell and not left over from the rig.
    ASSERT_EQ(OrvantContainer::AppPlatform::Platform::GameURL(), "");
    Scenes::Load("Stub");

    rig.RunUntilShown("Play");
    EXPECT_EQ(OrvantContainer::AppPlatform::Platform::GameURL(), "file://" + rig.streamingAssetsFolder() + "/");
    // The startup scene's bundle is dropped once the title has replaced it, just as after a launch
    // by the host.
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_splash"));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_title"));
    EXPECT_TRUE(Files::Exists(SaveFileOf(rig)));
    rig.Tap("Play");
    rig.RunUntilShown("Back");
}

/// Stand-alone, the build manifest may name the folder of the shipped bundles below the streaming-assets folder; the
/// platform's folder at its end goes, since the container adds it.
TEST(ShellFlow, StandAloneTheBuildManifestNamesTheFolderOfTheShippedBundles) {
    // The manifest's "Bundles/Android" becomes "Bundles/" in the game URL, because the last part
    // is the platform's folder. A null path is accepted and read as an empty one. A manifest
    // without the key, or one that is a list and not a dictionary, is an error, yet the URL falls
    // back to the streaming-assets folder as it does with no manifest.
    const struct {
        std::optional<std::string> manifest;
        std::string folder;  ///< Below the streaming-assets folder.
        const char* said;    ///< Empty for nothing.
        bool isError;
    } cases[] = {
        {std::nullopt, "", "", false},
        {R"({"assetBundles.localBundlesRelativePath": "Bundles/Android"})", "Bundles/",
         "Setting the local bundle path:Bundles/Android", false},
        {R"({"assetBundles.localBundlesRelativePath": null})", "", "Setting the local bundle path:", false},
        {R"({"buildNumber": "41"})", "", "localBundlesRelativePath not found", true},
        {R"([1, 2])", "", "Failed to serialize dictionary", true},
    };
    // A new rig for each case keeps the manifest and the log of one case from reaching the next.
    for (const auto& [manifest, folder, said, isError] : cases) {
        rig::Rig rig(RegisterShellSample);
        if (manifest) {
            Resources::Add(
                {"built-in", {{"OrvantCloudBuildManifest.json", Bytes(manifest->begin(), manifest->end())}}});
        }
        if (isError) rig.log.ExpectError(said);
        RegisterAsTheStubsLookupWould();
        App& ferrit = App::Of("Ferrit");
        ferrit.bundleMode = BundleLoadingMode::BUNDLES_BUILTIN;
        // Asking for the instance is enough: the manager reads the manifest and sets the game URL
        // as it comes into being. The manifest, the registration and the bundle mode must
        // therefore be in place before this line.
        BundleManager::Instance(ferrit);
        // "Bundles/" turns into "/Bundles/" to follow the streaming-assets folder. With no folder
        // the URL still has to end in a slash, which the check below adds.
        const std::string below = folder.empty() ? "" : "/" + folder;
        EXPECT_EQ(OrvantContainer::AppPlatform::Platform::GameURL(),
                  "file://" + rig.streamingAssetsFolder() + (below.empty() ? "/" : below))
            << manifest.value_or("no manifest");
        if (*said) EXPECT_TRUE(rig.log.Has(said)) << said;
        EXPECT_EQ(rig.log.Has("Loading the cloud build manifest"), manifest.has_value());
    }
}

TEST(ShellFlow, RefusesAChangeWhileOneRunsAndTakesTheNextOnceItEnds) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    // The second request comes in the same frame, so the first is certain to be still running.
    Loading().LoadNextScene("Playsets");
    Loading().LoadNextScene("Title");
    EXPECT_TRUE(rig.log.Has("A scene change is under way; not changing to Title"));
    rig.RunUntilShown("Back");
    // One more second shows that the refused request was dropped and not queued: a queued one
    // would have moved the game on to Title.
    rig.RunFor(1);
    EXPECT_EQ(Loading().CurrentScene, "Playsets");

    Loading().LoadNextScene("Title");
    rig.RunUntilShown("Play");
    EXPECT_EQ(Loading().CurrentScene, "Title");
}

TEST(ShellFlow, AFailedBundleLoadIsLoggedAndTheChangeGoesOn) {
    rig::Rig rig(RegisterShellSample);
    content::Game game = ShellGame();
    // A scene that travels in the permanent bundle, while the bundle named after it is on no server.
    game.AddBundle("vlmo_ferrit_permanently_loaded").AddScene("Credits").Add("Thanks");
    rig.Launch(game);
    rig.RunUntilShown("Play");
    Loading().LoadNextScene("Credits");
    rig.RunUntilShown("Thanks");
    // The log names the bundle that failed, while the scene itself is found in the permanent
    // bundle, which is already loaded. That is why the change can finish and the loading picture
    // goes away.
    EXPECT_TRUE(rig.log.Has("vlmo_ferrit_credits - "));
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_credits"));
    EXPECT_FALSE(rig.IsShown("LoadingPicture"));
}

// A scene's name, and the bundle named after it, may be of any length: each line about them quotes their beginning.
TEST(ShellFlow, ALongSceneNameIsQuotedByItsBeginning) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    // Lines logged during the launch are left out, so the length check covers what the long name
    // caused.
    const std::size_t before = rig.log.entries.size();
    rig.log.AllowError("");
    const std::string scene(900'000, 's');
    // The two calls reach different messages. The first starts a change and reports the bundle it
    // cannot load; the second is refused while the first runs and quotes the scene's name.
    Loading().LoadNextScene(scene);
    Loading().LoadNextScene(scene);
    // Waits for the change to end and not for a scene, since no scene of this name can ever be
    // shown.
    rig.RunUntil([] { return !Loading().IsChanging(); });
    EXPECT_TRUE(rig.log.Has("not changing to sss"));
    EXPECT_TRUE(rig.log.Has("vlmo_ferrit_sss"));
    for (std::size_t entry = before; entry < rig.log.entries.size(); ++entry) {
        const std::string& text = rig.log.entries[entry].text;
        EXPECT_LT(text.size(), 1000u) << text.substr(0, 1000);
    }
}

TEST(ShellFlow, AChangeWithoutABundleNameStaysOnTheLoadingPicture) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    // What lacks a bundle name is the scene being left, not Playsets. The change gives up at that
    // point: it no longer counts as running, but the picture it put up stays.
    Loading().CurrentScene = "";
    rig.log.ExpectError("Failed to get bundle name for scene: ");
    Loading().LoadNextScene("Playsets");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("LoadingPicture"));
    EXPECT_FALSE(Loading().IsChanging());
}

TEST(ShellFlow, PutsOffUnloadsWhileTheSceneStatesRun) {
    rig::Rig rig(RegisterShellSample);
    content::Game game = ShellGame();
    // The object STATES with its Animator is what makes the manager hold back an unload while this
    // scene is up.
    game.AddBundle("vlmo_ferrit_playsets").AddScene("Playsets").Add("STATES").With("Animator");
    rig.Launch(game);
    rig.Tap("Play");
    rig.RunUntilShown("Back");

    BundleManager& bundles = BundleManager::Instance(App::Of("Ferrit"));
    // Of the three requests just the first is remembered. Putting off the other two would be
    // wrong, as the permanent bundle must stay and the splash bundle went earlier.
    bundles.UnloadAssetBundle("vlmo_ferrit_playsets");
    bundles.UnloadAssetBundle("vlmo_ferrit_permanently_loaded");  // Never unloaded.
    bundles.UnloadAssetBundle("vlmo_ferrit_splash");              // Not loaded.
    EXPECT_THAT(bundles.delayedUnloads(), testing::ElementsAre("vlmo_ferrit_playsets"));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_playsets"));

    // Leaving the scene carries out the put-off unload, so the list is empty afterwards and the
    // bundle is gone.
    rig.Tap("Back");
    rig.RunUntilShown("Play");
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_playsets"));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_permanently_loaded"));
    EXPECT_TRUE(bundles.delayedUnloads().empty());
}

TEST(ShellFlow, AManagerThatIsGoneHearsNoMoreSceneLoads) {
    rig::Rig rig(RegisterShellSample);
    content::Game game = ShellGame();
    game.AddBundle("vlmo_ferrit_playsets").AddScene("Playsets").Add("STATES").With("Animator");
    game.AddBundle("vlmo_ferrit_permanently_loaded").AddScene("Credits").Add("Thanks");
    rig.Launch(game);
    rig.Tap("Play");
    rig.RunUntilShown("Back");
    // Leaves an unload waiting in the manager that the next line destroys.
    BundleManager::Instance(App::Of("Ferrit")).UnloadAssetBundle("vlmo_ferrit_playsets");
    DestroyNow(BundleManager::Instance(App::Of("Ferrit")).object());

    // The old manager's put-off unload dies with it, and a new one starts with none.
    Scenes::LoadAsync("Credits", LoadMode::Additive);
    rig.RunUntilShown("Thanks");
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_playsets"));
    // Asking for the instance again makes a new manager, whose list must not contain what the old
    // one had put off.
    EXPECT_TRUE(BundleManager::Instance(App::Of("Ferrit")).delayedUnloads().empty());
}

TEST(ShellFlow, ABrandedChangeRaisesItsEventsAndVersionsTheNextScene) {
    rig::Rig rig(RegisterShellSample);
    content::Game game = ShellGame();
    game.AddBundle("vlmo_ferrit_permanently_loaded").AddScene("Hub_v2").Add("Hub");
    rig.Launch(game);
    rig.RunUntilShown("Play");
    // The Ferrit loading screen goes first, so that the change and the picture seen below belong
    // to the ARSelfieApp one.
    DestroyNow(Loading().object());

    App& selfie = App::Of("ARSelfieApp");
    selfie.bundleMode = BundleLoadingMode::BUNDLES_NONE;
    // The version and picture objects are made children of the holder before the component is
    // added, so they are there for it from its first moment.
    SceneObject& holder = SceneObject::Create("SelfieLoading");
    SceneObject::Create("Version").transform().SetParent(holder.transform());
    SceneObject& picture = SceneObject::Create("SelfiePicture");
    picture.transform().SetParent(holder.transform());
    LoadingScreenSingleton& loading =
        holder.AddComponent<LoadingScreenSingleton>([](LoadingScreenSingleton& made) { made.app = "ARSelfieApp"; });
    int raised = 0;
    loading.m_startLoadingEvents.Add(loading, [&] { ++raised; });

    // The events are raised and the picture is up as soon as the call returns, with no step in
    // between.
    loading.LoadNextScene("Hub");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(picture.activeSelf());
    rig.RunUntilShown("Hub");
    // The request was for "Hub", yet the scene that loads is "Hub_v2": the name passed in is not
    // necessarily the name of the scene shown.
    EXPECT_EQ(Scenes::Active().name(), "Hub_v2");
    EXPECT_FALSE(picture.activeSelf());
}

TEST(ShellSaves, APauseAndTheHostsExitWriteTheLoadedRecord) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    Save::SaveData().SetNewFlag("oven", false);
    // The flag is changed in memory only, so finding it in the file proves that the pause wrote
    // the record. The step gives the game a frame in which to do so.
    rig.module().Pause();
    rig.Step();
    EXPECT_THAT(Files::ReadText(SaveFileOf(rig)), testing::HasSubstr("\"oven\""));
    rig.module().Resume();

    // A second change after the resume tells the exit's write from the one made at the pause.
    Save::SaveData().SetCharacterCostume("Pip", "pirate");
    rig.Exit();
    EXPECT_THAT(Files::ReadText(SaveFileOf(rig)), testing::HasSubstr("\"pirate\""));

    // A fresh launch has to read the record from disk, which ties the two writes above to what the
    // player gets back.
    rig.LaunchUrl(rig.Serve("shell"));
    rig.RunUntilShown("Play");
    EXPECT_EQ(Save::SaveData().GetCharacterCostume("Pip"), "pirate");
    EXPECT_FALSE(Save::SaveData().GetNewFlag("oven"));
}

TEST(ShellSaves, WritesTheSavedFieldsInOrderAndReadsThemBack) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    Save::SaveData().SetNewFlag("oven", false);
    Save::SaveData().SetProperty("Pip_costume", "pirate");
    Save::Save();
    // A table is saved as two parallel lists, so the key at one index belongs to the value at the
    // same index. The whole text is compared because the order of the fields is part of what is
    // checked. Renaming or moving a saved field will fail here.
    EXPECT_EQ(Files::ReadText(SaveFileOf(rig)),
              R"({"m_newFlagKeys":["oven"],"m_newFlagValues":[false],"m_propertiesKeys":["Pip_costume"],)"
              R"("m_propertiesValues":["pirate"],"m_version":"1.0.0","m_isAudioMuted":false})");
}

/// A synced write costs a scene change milliseconds: an unchanged record is not written again, but a changed one is,
/// and so is one whose file has gone.
TEST(ShellSaves, AnUnchangedRecordIsNotWrittenAgain) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    const std::string path = SaveFileOf(rig);
    ASSERT_TRUE(Files::Exists(path));
    // The file is dated back an hour, so that a rewrite shows in its time even on a file system
    // with coarse time stamps.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(path, old);

    rig.Tap("Play");
    rig.RunUntilShown("Back");
    EXPECT_EQ(std::filesystem::last_write_time(path), old) << "the scene change wrote the same record again";

    Save::SaveData().SetNewFlag("oven", false);
    rig.Tap("Back");
    rig.RunUntilShown("Play");
    EXPECT_GT(std::filesystem::last_write_time(path), old);
    EXPECT_THAT(Files::ReadText(path), testing::HasSubstr("\"oven\""));

    // The record in memory has not changed since the last write, so comparing records alone would
    // skip this one. The missing file must make the write happen.
    Files::Delete(path);
    EXPECT_TRUE(Save::Save());
    EXPECT_THAT(Files::ReadText(path), testing::HasSubstr("\"oven\""));
}

/// A scene change writes the save on a worker: by the time the next scene shows, the write has ended, and one that
/// failed has been reported, left the old file whole and is tried again by the next write.
TEST(ShellSaves, ASceneChangeHasWrittenTheSaveOrReportedWhyNotByTheNextScene) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    const std::string path = SaveFileOf(rig);
    const std::string before = Files::ReadText(path);

    Save::SaveData().SetNewFlag("oven", false);
    {
        // The disk stays full until the next scene shows, which covers the worker's whole write.
        // It has room again when the block ends, before the second change begins.
        const rig::FullDisk full;
        rig.Tap("Play");
        rig.RunUntilShown("Back");
    }
    // The failure is reported once, and the file still has its former text, not an empty or cut
    // one.
    EXPECT_EQ(rig.log.Count("Failed to write JSON: "), 1);
    EXPECT_EQ(Files::ReadText(path), before);

    // Nothing new is set before this change. The flag reaches the file only if the failed write
    // did not mark the record as saved.
    rig.Tap("Back");
    rig.RunUntilShown("Play");
    EXPECT_THAT(Files::ReadText(path), testing::HasSubstr("\"oven\"")) << "the failed write counted as written";
}

/// The game may hand back to the host while a scene change's write is still on its worker: the exit waits for it, and
/// what the child did before the change is on the disk for the next launch.
TEST(ShellSaves, AnExitDuringASceneChangeKeepsWhatTheChangeWrote) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    const std::string path = SaveFileOf(rig);

    Save::SaveData().SetNewFlag("oven", false);
    // The exit follows the tap with no wait for the next scene, so the change is cut short while
    // its write may still be running.
    rig.Tap("Play");
    rig.Exit();
    EXPECT_THAT(Files::ReadText(path), testing::HasSubstr("\"oven\""));

    rig.Launch("shell");
    rig.RunUntilShown("Play");
    EXPECT_FALSE(Save::SaveData().GetNewFlag("oven")) << "the next launch read an older record";
}

TEST(ShellSaves, ASaveFolderThatCannotBeMadeIsReportedAndTheWriteStillTried) {
    rig::Rig rig(RegisterShellSample);
    RegisterAsTheStubsLookupWould();
    // A plain file takes the folder's path, so making the folder fails and so does the write
    // inside it. Both are logged, and Save returns false.
    Files::WriteText(Save::GetPathToSaveFolder(), "a file where the folder would be");
    rig.log.ExpectError("Failed to create folder: ");
    EXPECT_FALSE(Save::Save());
    EXPECT_TRUE(rig.log.Has("Failed to write JSON: "));
}

TEST(ShellSaves, KeepsASaveThatCannotBeParsedInsteadOfOverwritingIt) {
    rig::Rig rig(RegisterShellSample);
    // The text breaks off after the key, so it cannot be parsed. It is written before the launch,
    // because the game reads it while starting.
    Files::WriteText(SaveFileOf(rig), "{\"m_version\": ");
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    EXPECT_TRUE(rig.log.Has("Failed to parse JSON: "));
    // The unreadable text survives unchanged under the new name, while the usual path holds a
    // fresh record with the app's own version.
    EXPECT_TRUE(Files::Exists(SaveFileOf(rig) + ".damaged"));
    EXPECT_EQ(Files::ReadText(SaveFileOf(rig) + ".damaged"), "{\"m_version\": ");
    EXPECT_THAT(Files::ReadText(SaveFileOf(rig)), testing::HasSubstr("\"m_version\":\"1.0.0\""));
}

// A newer build's save holds what this one would drop on the next write; one that holds more than any content would
// cost what it claims. Both are kept aside, and the log says why and where.
TEST(ShellSaves, KeepsANewerOrOversizedSaveAsideAndReadsAnOlderOne) {
    FerritSaveData atTheBound, oversized;
    // The first loop stops below the bound and the second goes one past it. With a bound of 4096,
    // that gives 4096 flags, which are still accepted, and 4097, which are not; the refusal quotes
    // the latter number.
    for (std::size_t i = 0; i < kMostSavedEntries; ++i) atTheBound.SetNewFlag("flag" + std::to_string(i), false);
    atTheBound.SetIsAudioMuted(true);
    for (std::size_t i = 0; i <= kMostSavedEntries; ++i) oversized.SetNewFlag("flag" + std::to_string(i), false);
    const struct {
        std::string text, why;
    } cases[] = {
        {R"({"m_version":"1.2.0","m_isAudioMuted":true})", "its version 1.2.0 is newer than this app's 1.0.0"},
        {R"({"m_version":"2","m_isAudioMuted":true})", "its version 2 is newer"},
        {R"({"m_version":"1.0.0-beta","m_isAudioMuted":true})", "its version 1.0.0-beta is newer"},
        {SaveStore::ToText(oversized), "it holds more than the app has: m_newFlagKeys holds 4097"},
        {R"({"m_version":"0.9.9","m_isAudioMuted":true})", ""},
        {SaveStore::ToText(atTheBound), ""},
    };
    // The muted flag shows which record the game went on with. It is true in the saves that are
    // accepted, so it must still be true after the exit. Where the save is set aside, a fresh
    // record is written and the flag is false. An empty reason marks the accepted ones.
    for (const auto& [text, why] : cases) {
        rig::Rig rig(RegisterShellSample);
        Files::WriteText(SaveFileOf(rig), text);
        rig.Launch("shell");
        rig.RunUntilShown("Play");
        rig.Exit();
        EXPECT_EQ(Files::Exists(SaveFileOf(rig) + ".damaged"), !why.empty()) << text;
        if (why.empty()) {
            EXPECT_THAT(Files::ReadText(SaveFileOf(rig)), testing::HasSubstr("\"m_isAudioMuted\":true"));
            continue;
        }
        EXPECT_EQ(Files::ReadText(SaveFileOf(rig) + ".damaged"), text);
        EXPECT_THAT(Files::ReadText(SaveFileOf(rig)), testing::HasSubstr("\"m_isAudioMuted\":false"));
        EXPECT_TRUE(rig.log.Has(fmt::format("The save {} cannot be used ({}", SaveFileOf(rig), why))) << text;
        EXPECT_TRUE(rig.log.Has("is kept as " + SaveFileOf(rig) + ".damaged")) << text;
    }
}

// A save that claims far more than any content is set aside without its tables being built: building one costs the
// square of its length, as each key is looked for among those before it.
TEST(ShellSaves, SetsASaveFarLongerThanAnyContentAsideWithoutBuildingItsTables) {
    rig::TestEngine test{Register};
    // Twice the bound is 8192 flags, well past what is accepted.
    constexpr std::size_t kFlags = 2 * kMostSavedEntries;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kFlags; ++i) keys.push_back(fmt::format("\"flag{}\"", i));
    const std::vector<std::string> values(kFlags, "false");
    Files::MakeFolder(Save::GetPathToSaveFolder());
    // The text is put together by hand, since filling a record through SetNewFlag would itself
    // cost the square of the length.
    const std::string text = fmt::format(R"({{"m_version":"1.0.0","m_newFlagKeys":[{}],"m_newFlagValues":[{}]}})",
                                         Strings::Join(keys, ","), Strings::Join(values, ","));
    Files::WriteText(Save::GetPathToSaveFile(), text);
    const std::optional<FerritSaveData> read = SaveStore::Read<FerritSaveData>(Save::GetPathToSaveFile());
    ASSERT_TRUE(read);
    // Reading brings in the plain key list at its full length but leaves the table empty. This
    // gives Load the count it needs to refuse the save before the costly step.
    EXPECT_EQ(read->m_newFlagKeys.size(), kFlags);
    EXPECT_EQ(read->m_newFlags.size(), 0u) << "a table of " << kFlags << " flags is built";

    EXPECT_FALSE(Save::Load());
    EXPECT_EQ(Files::ReadText(Save::GetPathToSaveFile() + ".damaged"), text);
}

/// Kills processes that write the save over and over, and reads what each left.
TEST(ShellSaves, AKillDuringAWriteLeavesTheOldSaveOrTheNewOneWhole) {
    rig::Rig rig(RegisterShellSample);
    // 4000 flags stay below the bound of 4096, so the large record is a valid save, and it is long
    // enough for a kill to land in the middle of a write.
    constexpr std::size_t kFlags = 4000;
    const std::string path = SaveFileOf(rig);
    FerritSaveData small, large;
    for (std::size_t i = 0; i < kFlags; ++i) large.SetNewFlag("flag" + std::to_string(i), i % 2 == 0);
    // A whole file is there from the start, so the read below succeeds even if the first writer is
    // killed before it finishes anything.
    ASSERT_TRUE(SaveStore::Write(path, small));
    for (int attempt = 0; attempt < 10; ++attempt) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot return into the test framework and run
        // the remaining tests a second time.
        if (writer == 0) {
            for (bool big = true;; big = !big) SaveStore::Write(path, big ? large : small);
        }
        // The wait grows from 5 ms to 32 ms over the ten attempts, so the kills hit the writer at
        // different points. Waiting for the child afterwards makes sure that it has ended before
        // its file is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + attempt * 3));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::optional<FerritSaveData> read = SaveStore::Read<FerritSaveData>(path);
        ASSERT_TRUE(read) << "attempt " << attempt;
        // The two records have 0 and 4000 flags. Another count would mean a mixed or cut file.
        EXPECT_TRUE(read->m_newFlags.size() == 0 || read->m_newFlags.size() == kFlags) << read->m_newFlags.size();
    }
}

}  // namespace
}  // namespace Quillstep
