/*
 * Registers the shell classes that four apps share, under each app's own names for them, and
 * declares the apps' stored files to the checks. Register first declares the saves and then opens
 * one block for each app, in which a Copy turns chained calls into aliases in the type registry.
 * The app's profile travels inside the Copy, gets its load and clear functions there, and is
 * handed over when the block ends. One class may stand behind several names, and the same name may
 * mean different classes in different apps.
 */
#include "frameworks/appshell/Register.h"

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/audio/UiAudio.h"
#include "frameworks/appshell/build/BuildManifest.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/bundles/GuidTable.h"
#include "frameworks/appshell/bundles/VarnelBundleManager.h"
#include "frameworks/appshell/cheats/Cheats.h"
#include "frameworks/appshell/cheats/CheatsMenu.h"
#include "frameworks/appshell/flow/LoadingBrands.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/appshell/flow/StubLoader.h"
#include "frameworks/appshell/flow/VarnelFlow.h"
#include "frameworks/appshell/graph/ShellTasks.h"
#include "frameworks/appshell/motion/PopAnimation.h"
#include "frameworks/appshell/motion/ShaderAnim.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/KeyedTable.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "frameworks/appshell/ui/ShellButtons.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PngClaiming.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredRecords.h"

namespace Quillstep {
namespace {

/// One app's names for its shell classes.
class Copy {
public:
    Copy(engine::TypeRegistry& types, AppProfile profile) : types(types), profile(std::move(profile)) {}
    // The profile is handed over at the very end, so functions set through app() at any point of
    // the block are part of it. It is moved away here, so a reference from app() must not outlive
    // the Copy.
    ~Copy() { AddApp(std::move(profile)); }

    /// A component, told its app.
    template <class Class>
    Copy& Component(const std::string& type) {
        // The preset is how a shared class learns which app it works for: the class is the same
        // under each app's name, and "app" is what differs.
        types.Alias<Class>(profile.TypeName(type), {{"app", profile.name}});
        return *this;
    }
    /// A data asset or a record, which needs no app.
    template <class Class>
    Copy& Record(const std::string& type, engine::Json presets = {}) {
        // Here the presets are the caller's, and by default there are none. A record registered
        // this way is not told its app.
        types.Alias<Class>(profile.TypeName(type), std::move(presets));
        return *this;
    }

    /// A graph task, told its app.
    template <class Class>
    Copy& Task(const std::string& type) {
        // A task is registered just as a component is; the separate name shows in the lists below
        // what the class is used as.
        return Component<Class>(type);
    }

    AppProfile& app() { return profile; }

private:
    engine::TypeRegistry& types;
    AppProfile profile;
};

/// What the playset and DJ apps share: the stub, the splash, the loading screen and the name rule for bundles.
template <class Save>
void AddSceneFlow(Copy& copy) {
    // The save's type is fixed here at compile time, so whoever holds the profile can load or
    // clear the save without knowing its class.
    copy.app().loadSave = [] { SaveGame<Save>::Load(); };
    copy.app().clearSave = [] { SaveGame<Save>::Clear(); };
    // The names repeat from app to app, and TypeName turns them into the app's own, so the entries
    // of two apps stay apart. The save is called "SaveData" in each of these apps, whatever its
    // class.
    copy.Component<StubLoader>("StubLoader")
        .Component<ShaderAnim>("ShaderAnim")
        .Component<SplashScene>("SplashScene")
        .Component<SceneLoader>("SceneLoader")
        .Component<LoadingScreenSingleton>("LoadingScreenSingleton")
        .Component<BundleManager>("BundleManager")
        .Component<DisableButtonDuringVO>("DisableButtonDuringVO")
        .Component<HideInContainer>("HideInContainer")
        .Component<CheatsMenu>("CheatsMenu")
        .Component<SetTextUsingManifest>("SetTextUsingManifest")
        .Component<UIMusicPersistance>("UIMusicPersistance")
        .Record<OrvantCloudBuildManifest>("OrvantCloudBuildManifest")
        .Record<Save>("SaveData");
}

/// The checks' records of another version, and of a table longer than any content.
constexpr const char* kNewerVersion = "99.0.0";
// It is derived from the limit on saved entries, so the oversized tables stay four times too long
// if that limit changes.
constexpr std::size_t kOversizedEntries = 4 * kMostSavedEntries;

// The app is given as a function in the template's arguments, so that each pair of save and app
// yields plain functions without captures, which can be passed as pointers.
template <class Record, AppProfile (*kProfile)()>
std::string SaveNameOf() {
    return kProfile().gameId + "/" + SaveGame<Record>::SAVE_FILENAME;
}

/// As the record stands: its lists are not refilled from its tables first.
template <class Record, AppProfile (*kProfile)()>
void WriteAsItStands(const Record& record) {
    // The lists are written just as the caller filled them. Refilling them from the record's
    // tables, which are empty here, would lose the oversized lists before they reached the file.
    engine::SaveFile::WriteBytes(SaveNameOf<Record, kProfile>(), engine::AsBytes(engine::ToJson(record).Dump()));
}

template <class Record, AppProfile (*kProfile)()>
void WriteNewerSave() {
    Record record;
    // Everything else keeps its default, so the version is the one thing that sets this save apart
    // from a fresh one.
    record.m_version = kNewerVersion;
    WriteAsItStands<Record, kProfile>(record);
}

std::vector<std::string> ManyKeys() {
    std::vector<std::string> keys;
    // The keys k0, k1, k2 and so on all differ, so a table built from them does not shrink by
    // merging equal ones.
    for (std::size_t key = 0; key < kOversizedEntries; ++key) keys.push_back("k" + std::to_string(key));
    return keys;
}

/// Each app's save, declared to the checks over every sample.
template <class Record, AppProfile (*kProfile)()>
void DeclareSave(void (*writeOversized)()) {
    // The name and the writer come from the same pair of save and app, so the newer save is
    // written to the very file that is declared.
    engine::StoredRecords::Declare({.name = SaveNameOf<Record, kProfile>(),
                                    .writeForeign = WriteNewerSave<Record, kProfile>,
                                    .writeOversized = writeOversized});
}

// Tells the checks which files the apps store and how to put a newer or an oversized one in their
// place. Nothing is written here: the writers are handed over, to be called later.
void DeclareSaves() {
    DeclareSave<FerritSaveData, AppProfile::Ferrit>([] {
        FerritSaveData record;
        // Keys and values are two lists that belong together by position, so both get the same
        // length; the file is then too long but otherwise well formed. The other three saves are
        // filled in the same way.
        record.m_newFlagKeys = ManyKeys();
        record.m_newFlagValues.assign(kOversizedEntries, false);
        WriteAsItStands<FerritSaveData, AppProfile::Ferrit>(record);
    });
    DeclareSave<DronkleSaveData, AppProfile::Dronkle>([] {
        DronkleSaveData record;
        record.m_highScoresKeys = ManyKeys();
        record.m_highScoresValues.assign(kOversizedEntries, 3);
        WriteAsItStands<DronkleSaveData, AppProfile::Dronkle>(record);
    });
    DeclareSave<ARSaveData, AppProfile::ARSelfieApp>([] {
        ARSaveData record;
        record.m_seenAssetsKeys = ManyKeys();
        record.m_seenAssetsValues.assign(kOversizedEntries, true);
        WriteAsItStands<ARSaveData, AppProfile::ARSelfieApp>(record);
    });
    DeclareSave<VarnelSaveData, AppProfile::Varnel>([] {
        VarnelSaveData record;
        record.m_hotspotIds = ManyKeys();
        record.m_hotspotChoices.assign(kOversizedEntries, 0);
        WriteAsItStands<VarnelSaveData, AppProfile::Varnel>(record);
    });
    // The selfie app's photos and videos, in folders named after the screen's size, each named after the time (a
    // face after its page and place), and its copy of the content's table of unlockables. A picture there claims
    // at most the screen's size; the largest that the engine decodes claims far more.
    const std::string selfie = AppProfile::ARSelfieApp().gameId + "/";
    const struct {
        const char* folder;
        // A function and not a finished name, because a timestamp has to be taken when the name is
        // needed, not when the saves are declared.
        std::string (*name)();
        bool isPicture;
    } kMedia[] = {
        {ARSaveUtility::SELFIE_PHOTOS_DIRECTORY, ARSaveUtility::Timestamp, true},
        {ARSaveUtility::WRENNA_PHOTOS_DIRECTORY, ARSaveUtility::Timestamp, true},
        {ARSaveUtility::FACE_PHOTOS_DIRECTORY,
         [] { return std::string(engine::Files::NameOf(ARSaveUtility::GetFaceFilenamePath(0, 0))); }, true},
        {ARSaveUtility::VIDEOS_DIRECTORY, [] { return ARSaveUtility::Timestamp() + ".mp4"; }, false},
        {ARSaveUtility::VIDEO_THUMBNAILS_DIRECTORY, ARSaveUtility::Timestamp, true},
        {ARSaveUtility::VIDEO_METADATA_DIRECTORY, ARSaveUtility::Timestamp, false},
    };
    const auto writeOversizedPicture = [](const std::string& name) {
        // The picture claims the largest side the engine decodes, in both directions, so it passes
        // the engine's own limit and has to be stopped by the app's smaller one.
        engine::SaveFile::WriteBytes(name, engine::PngClaiming(engine::Bitmap::kMaxSide, engine::Bitmap::kMaxSide));
    };
    for (const auto& [folder, name, isPicture] : kMedia) {
        // Declared by the beginning of the name, since what follows the underscore depends on the
        // screen's size. The videos and their metadata are not pictures and get no oversized
        // writer.
        engine::StoredRecords::Declare(
            {.name = selfie + folder + "_",
             .isPrefix = true,
             .namesToRead =
                 [selfie, folder, name](const auto&) {
                     // Both the folder and the file's name are worked out at the call, so they fit
                     // the screen and the time of the check. The captures are copies, because this
                     // function is called after the locals of DeclareSaves are gone.
                     return std::vector{engine::Files::Join(selfie + ARSaveUtility::MediaFolderName(folder), name())};
                 },
             .writeOversizedAt = isPicture ? std::function<void(const std::string&)>(writeOversizedPicture) : nullptr});
    }
    engine::StoredRecords::Declare({.name = selfie + ARSaveUtility::UNLOCKABLES_FILENAME, .isNeverRead = true});
    // The DJ game's recorded sessions are its own record, which it declares.
}

}  // namespace

// Each block's braces matter: the Copy hands its app over as it goes out of scope, so one app is
// complete before the next begins.
void Register(engine::TypeRegistry& types) {
    DeclareSaves();
    {
        Copy ferrit(types, AppProfile::Ferrit());
        // The shared part comes first and also sets the load and clear functions; the chain after
        // it adds what this app alone has.
        AddSceneFlow<FerritSaveData>(ferrit);
        ferrit.Component<TitleScreen>("TitleScreen")
            .Component<AnalyticCallerComponent>("AnalyticCallerComponent")
            .Component<DoubleTapButton>("DoubleTapButton")
            .Component<PlaysetExitButton>("PlaysetExitButton")
            .Component<UIPersistantSFX>("UIPersistantSFX")
            .Component<PlayUISFX>("PlayUISFX");
    }
    {
        Copy dronkle(types, AppProfile::Dronkle());
        AddSceneFlow<DronkleSaveData>(dronkle);
        // The content's name is the same as in the first app, but the class behind it is another
        // one.
        dronkle.Component<IntroTitleScreen>("TitleScreen");
    }
    {
        Copy selfie(types, AppProfile::ARSelfieApp());
        // This app does not go through AddSceneFlow: its stub loader is a class of its own, and it
        // has no splash scene or scene loader from here. So it sets its load and clear functions
        // itself; without them its profile would have none from this block.
        selfie.app().loadSave = [] { SaveGame<ARSaveData>::Load(); };
        selfie.app().clearSave = [] { SaveGame<ARSaveData>::Clear(); };
        // Some classes serve two names here: CheatsMenu is also "Cheats", GetBrandAssetBundle also
        // answers for the unloading task, and PassThrough stands for two tasks. GetAssetForGuid is
        // one template registered once for objects and once for textures. GuidTable gets the
        // preset matchesByName, which the last app's table of the same name does not.
        selfie.Component<EntryStubLoader>("StubLoader")
            .Component<BundleManager>("BundleManager")
            .Component<CheatsMenu>("CheatsMenu")
            .Component<CheatsMenu>("Cheats")
            .Component<AudioMixerManager>("AudioMixerManager")
            .Component<AnimatorHelper>("AnimatorHelper")
            .Component<GameDataLoader>("GameDataLoader")
            .Component<ToggleSprigModeCheat>("ToggleSprigModeCheat")
            .Component<ChangeLoadingByBrand>("ChangeLoadingByBrand")
            .Component<SetLoadingIcons>("SetLoadingIcons")
            .Component<LoadingScreenSingleton>("LoadingScreenSingleton")
            .Record<LoadingIconCollection>("LoadingIconCollection")
            .Record<LoadingBrand>("LoadingBrand")
            .Component<SetTextUsingManifest>("SetTextUsingManifest")
            .Component<SetTextWithDebugInfo>("SetTextWithDebugInfo")
            .Record<OrvantCloudBuildManifest>("OrvantCloudBuildManifest")
            .Task<GetBrandAssetBundle>("GetBrandAssetBundle")
            .Task<GetBrandAssetBundle>("GetBrandAssetBundleForUnload")
            .Task<GetBundleForScene>("GetBundleForScene")
            .Task<PassThrough>("GetBundlesLoadedByContainer")
            .Task<GetBundlesToLoadAndUnload>("GetBundlesToLoadAndUnload")
            .Task<GetURLFromContainer>("GetURLFromContainer")
            .Task<GetUserMode>("GetUserMode")
            .Task<LoadAssetBundle>("LoadAssetBundle")
            .Task<LoadAssetBundleLibrary>("LoadAssetBundleLibrary")
            .Task<LoadAssetBundleManifest>("LoadAssetBundleManifest")
            .Task<LoadSceneToBundle>("LoadSceneToBundle")
            .Task<UnloadAssetBundle>("UnloadAssetBundle")
            .Task<PassThrough>("SetBaseURL")
            .Task<SetGameID>("SetGameID")
            .Task<LoadBrand>("LoadBrand")
            .Task<ToggleLoadingScreen>("ToggleLoadingScreen")
            .Task<IsAssetBundleLoaded>("IsAssetBundleLoaded")
            .Task<ShouldUseAssetBundles>("ShouldUseAssetBundles")
            .Task<LoadSaveDataFromDisk>("LoadSaveDataFromDisk")
            .Task<WriteSaveDataToDisk>("WriteSaveDataToDisk")
            .Task<GetGuidTableForBrand>("GetGuidTableForBrand")
            .Task<GetGuidForAsset>("GetGuidForAsset")
            .Task<GetAssetForGuid<engine::SceneObject>>("GetTemplateForGuid")
            .Task<GetAssetForGuid<engine::Texture>>("GetTexture2DForGuid")
            .Record<GuidTable>("GuidTable", {{"matchesByName", true}})
            .Record<WriteSaveDataOnApplicationQuit>("WriteSaveDataOnApplicationQuit")
            .Record<ARSaveData>("SaveData")
            .Record<VideoMetadata>("VideoMetadata")
            .Record<SceneToBundle>("SceneToBundle")
            .Record<AssetBundleLibrary>("AssetBundleLibrary")
            .Record<AssetBundleMetadata>("AssetBundleMetadata");
    }
    {
        Copy varnel(types, AppProfile::Varnel());
        varnel.app().loadSave = [] { SaveGame<VarnelSaveData>::Load(); };
        // Clearing goes through the save data itself, with ClearData(true), where the other three
        // apps call SaveGame's Clear.
        varnel.app().clearSave = [] { SaveGame<VarnelSaveData>::SaveData().ClearData(true); };
        // "StubLoader" and "BundleManager" are classes of this app's own, under the names the
        // other apps use for theirs. The save is registered as "VarnelSaveData" and not as
        // "SaveData", so content that refers to it has to use the longer name.
        varnel.Component<TableStubLoader>("StubLoader")
            .Component<VarnelBundleManager>("BundleManager")
            .Component<LoadingScreenManager>("LoadingScreenManager")
            .Component<InitData>("InitData")
            .Component<GameDataLoader>("GameDataLoader")
            .Component<VarnelLoadSaveDataFromDisk>("VarnelLoadSaveDataFromDisk")
            .Component<VarnelWriteSaveDataOnApplicationQuit>("VarnelWriteSaveDataOnApplicationQuit")
            .Component<ResetSaveData>("ResetSaveData")
            .Component<HideInContainer>("HideInContainer")
            .Component<AudioMixerManager>("AudioMixerManager")
            .Component<AnimatorHelper>("AnimatorHelper")
            .Component<SetTextUsingManifest>("SetTextUsingManifest")
            .Component<SetTextWithDebugInfo>("SetTextWithDebugInfo")
            .Record<OrvantCloudBuildManifest>("OrvantCloudBuildManifest")
            .Record<VarnelSaveData>("VarnelSaveData")
            .Record<TimeoutTransition>("TimeoutTransition")
            .Record<GuidTable>("GuidTable")
            .Record<SceneToBundle>("SceneToBundle")
            .Record<AssetBundleLibrary>("AssetBundleLibrary")
            .Record<AssetBundleMetadata>("AssetBundleMetadata");
    }
    // Each game also names the carousel pop after its own carousel.
    types.Add<PopAnimation>();
}

}  // namespace Quillstep
