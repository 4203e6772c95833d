/*
 * Enters the selfie game's types in the engine's registry and connects the game to the shared app
 * shell. `Register` passes the same registry to the shell first, then hands the shell its hooks,
 * and then adds the game's own types in groups. Two of the hooks are defined here: one copies the
 * unlock table into the shell's form, the other changes the table in place. The long include list
 * serves the type lists below: a new type needs its header here and an entry in `Register`.
 */
#include "games/selfie/Register.h"

#include "frameworks/appshell/Register.h"
#include "frameworks/selfievariables/Register.h"
#include "games/selfie/accessories/AccessoryTasks.h"
#include "games/selfie/accessories/DressUp.h"
#include "games/selfie/brand/AnalyticBuilder.h"
#include "games/selfie/brand/BrandSelection.h"
#include "games/selfie/brand/BrandSprites.h"
#include "games/selfie/camera/CameraFilters.h"
#include "games/selfie/camera/CameraTable.h"
#include "games/selfie/camera/CameraTasks.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/capture/GallerySaving.h"
#include "games/selfie/capture/MediaButtons.h"
#include "games/selfie/capture/PhotoCapture.h"
#include "games/selfie/capture/VideoRecording.h"
#include "games/selfie/effects/AudioFXControl.h"
#include "games/selfie/effects/CharacterPopupDrag.h"
#include "games/selfie/effects/ColourPuffs.h"
#include "games/selfie/effects/Hotspot.h"
#include "games/selfie/effects/SceneLooks.h"
#include "games/selfie/effects/SceneMotions.h"
#include "games/selfie/face/FaceData.h"
#include "games/selfie/face/FaceSpaceControllers.h"
#include "games/selfie/face/FaceTrackerFeed.h"
#include "games/selfie/face/FaceTracking.h"
#include "games/selfie/face/FeatureControllers.h"
#include "games/selfie/face/Object3D.h"
#include "games/selfie/gallery/Collections.h"
#include "games/selfie/gallery/FacePrompt.h"
#include "games/selfie/gallery/GalleryTasks.h"
#include "games/selfie/meme/FrameSelection.h"
#include "games/selfie/meme/MemeOptions.h"
#include "games/selfie/meme/MemePictures.h"
#include "games/selfie/meme/MemeStateManager.h"
#include "games/selfie/meme/StickerDrag.h"
#include "games/selfie/microgames/BalancingMinigame.h"
#include "games/selfie/microgames/FlyCatchingMicrogame.h"
#include "games/selfie/microgames/FlyingMinigame.h"
#include "games/selfie/microgames/Microgames.h"
#include "games/selfie/microgames/MouthCatchMicrogame.h"
#include "games/selfie/microgames/ScreechingMicrogame.h"
#include "games/selfie/microgames/SingingMicrogame.h"
#include "games/selfie/microgames/SortingHatMicrogame.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "games/selfie/scene/AccessoryControls.h"
#include "games/selfie/scene/ListSubset.h"
#include "games/selfie/scene/SceneCharacter.h"
#include "games/selfie/scene/SpawnCommands.h"
#include "games/selfie/scene/Trays.h"
#include "games/selfie/screens/KitHooks.h"
#include "games/selfie/title/AudioPrompts.h"
#include "games/selfie/title/TitleScreenFlow.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "games/selfie/unlocks/UnlockTasks.h"
#include "games/selfie/unlocks/Unlockables.h"
#include "games/selfie/unlocks/UnlockedContent.h"

namespace Selfie {
namespace {

/// The launch's unlock table as the shell's developer cheats see it: each package with its defined status and the
/// GUIDs of its assets.
std::vector<Quillstep::UnlockPackageView> PackagesForTheCheats() {
    // The table is fetched on each call, so the shell sees the statuses as they are when it asks,
    // not as they were at registration.
    const Unlockables& unlocks = Unlockables::Current();
    std::vector<Quillstep::UnlockPackageView> packages;
    for (const UnlockPackage& package : unlocks.Packages()) {
        // The reference holds only until the next `emplace_back`, which may move the elements, so
        // each view is filled completely within its own turn of the loop.
        Quillstep::UnlockPackageView& view = packages.emplace_back();
        view.name = package.m_assetPackage;
        // The view carries the status as a plain number, so the shell needs no knowledge of the
        // game's enum. The number follows the order or values of that enum.
        view.definedStatus = static_cast<int>(package.m_isUnlocked);
        // Assets are looked up by the package's name. A package without assets still gets a view,
        // with an empty GUID list: two packages with 3 and 0 assets give two views with 3 and 0
        // GUIDs.
        for (const UnlockAsset& asset : unlocks.AssetsInPackage(package.m_assetPackage)) {
            view.assetGuids.push_back(asset.m_guid);
        }
    }
    return packages;
}

// Works on the brands alone; the packages and their assets keep their statuses. Nothing is saved
// here, so the change is made only to the current table.
void UnlockEveryLockedBrand() {
    // The loop variable has to be a reference: with a copy, the new status would be lost at the
    // end of each turn.
    for (UnlockBrandID& brand : Unlockables::Current().BrandIDs()) {
        // Just `LOCKED` is replaced. A brand with another status keeps it, so a second call finds
        // nothing left to change.
        if (brand.m_brandUnlockStatus == UnlockStatus::LOCKED) brand.m_brandUnlockStatus = UnlockStatus::UNLOCKED;
    }
}

}  // namespace
}  // namespace Selfie

// Defined by its qualified name outside the namespace. The body is still looked up in `Selfie`,
// which is why the game's types and the two functions above need no prefix.
void Selfie::Register(engine::TypeRegistry& types) {
    Quillstep::Register(types);
    // The hooks are handed over as functions and not called here, so registration doesn't need a
    // loaded unlock table for them. Designated initialisers must follow the order in which the
    // hook type declares its members; a new hook has to be put in at the matching place.
    Quillstep::UseHooks("ARSelfieApp", {.brandName = BrandMemberName,
                                        .unlockPackages = PackagesForTheCheats,
                                        .unlockAllBrands = UnlockEveryLockedBrand});
    Variables::RegisterSelfieCopy(types);
    UseKitHooks();
    // Types are given as template arguments, so a name that is removed or mistyped stops the build
    // instead of going unnoticed until the type is asked for.
    types.Add<FaceDebugController, Object3D, FaceTrackerFeed>();
    types.Add<DeviceCameraController, CameraPair, CameraTable, GetPermissions, CheckFrontCamera, HasCameraPermissions,
              CaptureScreen>();
    // `CameraFilterData::Value` is a type of its own in C++, so naming the outer class doesn't
    // cover it. It stands before the class that it is nested in, as do the other nested types
    // below.
    types.Add<CameraFilterData::Value, CameraFilterData, CameraFilter, GetAllCameraFilterScripts, CopyCamerasToArray,
              CopyCameraDatatoMat>();
    types.Add<CreateTexture2DAtScreenSize, CaptureSelfiePhoto, CaptureScreenOnClick, SaveDecoratedPhoto>();
    types.Add<BrandtoAnalyticKeyword, IPImageComponents, IPObject, IPSelectionUI, ModeSelectMenu>();
    // This name is written out as a string, so renaming the C++ class leaves it unchanged. The two
    // have to be kept in step by hand if they are meant to agree.
    types.Alias<IPImageAnimation>("Selfie.IPImageAnimation");
    types.Add<BrandtoUISprites, BrandSpecificIcon, ChangeImagePerBrand>();
    // The names must be spelled exactly as their headers declare them, `SaveVideoToGalaryOnClick`
    // among them; changing one here alone doesn't compile.
    types.Add<SelfieHUDStateManager, PhotoButtonManager, VideoPlayback, MuteMusicDuringVideo, TextureToVideo,
              SaveVideoToGalaryOnClick>();
    // Several names differ only in their ending, such as `SaveImageToCameraRollOnClick` and
    // `SaveImageToCameraRollAction`. They are separate types, and neither entry stands in for the
    // other.
    types.Add<SaveImageToCameraRollOnClick, SavePathToCameraRollOnClick, SaveVideoToCameraRollOnClick,
              SaveImageToPhotosAction, SaveImageToCameraRollAction, SetCurrentPhotoLocation,
              SetInteractableIfPhotosExist, SelfieStateManager, UpdateScrapbookPhotos, UpdateScrapbookVideos,
              SetVideoFromVariable>();
    types.Add<DecoratePhoto, SelfieCapture, SaveFacePhotoVariable, SavePhotoToGalleryOnClick,
              SaveTextureToCameraRollOnClick>();
    types.Add<GallerySlot, GalleryManager, GenCollectionManager, FaceCollectionManager, FacePrompt>();
    types.Add<CreatePhotoFolder, GetCurrentPhotoLocation, GetPhotosFilenames, GetVideoMetadataFilenames,
              DeletePhotoAtIndex, DeleteFileAtLocation, DestroyAllTextures, LoadTextures, CreateTexturesForScrapbook,
              GetPhotosInFolder, DisableIfGalleryEmpty, LoadTexturesForScrapbook>();
    // `UnlockAsset`, `UnlockPackage` and `UnlockBrandID` are the records that the two hook
    // functions above read or change, so a change to their fields concerns both places.
    types.Add<UnlockAsset, UnlockPackage, UnlockBrandID, UnlockCamFilters, UnlockData, LoadUnlockablesFromJson,
              CopyUnlockDataToSave, UnlockIconTable, SortGuidsByUnlockStatus, SetBoolIfPrefabUnlocked, ShowForBrand,
              SendIPAnalytics>();
    types.Add<GetNewlyUnlockedPackages, MarkPackageAsUnlocked, GetAssetsInPackage, GetAssetUnlockState, MarkAssetAsUsed,
              GetAllUnlockedOutfits, GetGuidsForCategory, GetGuidsForPrefabs, GetGuidsForTextures, GetIconForAsset>();
    types.Add<TitleScreenFlow, SetShowModeSelect, SelectBGM, SetAudioMutedOnToggle, PlayRandomVOQuip, PlayRandomPrompt,
              PlayRandomDressUpAudio>();
    types.Add<UIScorePanel, UITimer, UICountDownPanel, UILerpSprite, UIFinalScorePanel, MinigameUIHandler,
              MiniGameHandler, MouthMiniGame, UILivesCounter, IsMinigame, IsMinigameAccessoryData, UIFillBar,
              UIImageRefs, SetActiveMinigame, PlayMicrogameSpecificVO>();
    types.Add<MouthCatchMicrogame, MouthCatchMicrogame_Pickup>();
    // The underscore is just part of the name: `BalancingMinigame_Hat` isn't nested in
    // `BalancingMinigame`, so each of these needs its own entry and takes no `::`.
    types.Add<BalancingMinigame, BalancingMinigame_Plimsy, BalancingMinigame_Candy, BalancingMinigame_Hat,
              BalancingMinigame_Collider>();
    types.Add<FlyCatchingMicrogame, FlyCatchingMicrogame_Fly, FlyCatchingMicrogame_Tongue>();
    // Unlike the underscored names around it, `Note` really is nested and must be qualified.
    types.Add<SingingMicrogame::Note, SingingMicrogame>();
    types.Add<ScreechingMicrogame, SortingHatMicrogame, SortingHatMicrogame_Treat, SortingHatMicrogame_Catcher>();
    types.Add<CheckTutorialPlayed, LoopTutorialUntilCondition, TutorialController_AccessoryCrafting,
              TutorialController_Gallery, TutorialController_Hub, PlayTutorialOnEnable>();
    types.Add<StaticFaceTracking, TrackPlayerHeadPosition, SetPositionFromTracking, SetActiveIfTrackerActive,
              ToggleFaceTracking, PlayParticlesFromFaceData, ReturnBanana>();
    // `FaceMaskController` and `FaceMaskController2` are two types side by side; the second
    // doesn't replace the first.
    types.Add<FaceEyesController, FaceEmojiController, FaceMaskController, FaceMaskController2, FaceGumController,
              FaceRoseController, FacePacifierController>();
    types.Add<FaceFeatureController, FaceFeatureController_Dressmorph, FaceBGController, FaceMapping,
              FaceTextureController>();
    types.Add<FlyingObjects, FlyingMinigame, FlyingMinigame_Overlap, FlyingMinigame_Obstacle,
              FlyingMinigame_Collectable>();
    types.Add<Beat, SongData, TempolistLoader, UIGameobjectRefs, SharedObjectInventory, AddObjectToShadredInventory,
              TorviMicrogame, TorviSongPanel>();
    types.Add<AccessoryData, AccessoryDataInfo, SetParentFromInventory, ActiveAccessoryManager, AccessoryStateManager,
              AccessoryButton, InventoryChildren, GetAccessoryEnumeration, GetAccessoryIcon, GetAccessoryIsEditable,
              IsAccessoryOneOff, DispatchTutorial, DispatchTutorialOnClick>();
    types.Add<Dressmorph_Collider, Dressmorph_Char, Dressmorph_Accessory, Dressmorph_Hair>();
    types.Add<FrameInfo, FrameSelectionUI, SpawnFrames, DraggedStickerFromOverlayBehavior>();
    types.Add<SceneCharacter, StickerPrefab, SpawnStickerPrefab, SpawnDecorationPrefab, SpawnStickersWithGuids,
              SpawnDecorationsWithGuids, SpawnAccesoriesWithGuids>();
    types.Add<SpawnStickerImage, SpawnDecorationImage, SpawnAccessoryImage, SpawnUnlockImage, SpawnGameObjectAction,
              SpawnCharactersForPopup>();
    // `GetObjectListSubset` is the exception among the aliases: it is entered as
    // `Selfie.GetListSubset`, without the word Object. For the others the string is `Selfie.`
    // followed by the class name, so a rule that builds the names from the classes would miss this
    // one.
    types.Alias<GetTextListSubset>("Selfie.GetTextListSubset").Alias<GetObjectListSubset>("Selfie.GetListSubset");
    // Each call to `Alias` continues on the result of the one before, so the chain is a single
    // statement. A subset type for a further element type needs one more link with its own name.
    types.Alias<GetBoolListSubset>("Selfie.GetBoolListSubset")
        .Alias<GetIntListSubset>("Selfie.GetIntListSubset")
        .Alias<GetFloatListSubset>("Selfie.GetFloatListSubset")
        .Alias<GetVector2ListSubset>("Selfie.GetVector2ListSubset")
        .Alias<GetVector3ListSubset>("Selfie.GetVector3ListSubset")
        .Alias<GetVector4ListSubset>("Selfie.GetVector4ListSubset")
        .Alias<GetQuaternionListSubset>("Selfie.GetQuaternionListSubset")
        .Alias<GetColorListSubset>("Selfie.GetColorListSubset")
        .Alias<GetRenderTextureFormatListSubset>("Selfie.GetRenderTextureFormatListSubset")
        .Alias<GetRenderTextureReadWriteListSubset>("Selfie.GetRenderTextureReadWriteListSubset")
        .Alias<GetScreenOrientationListSubset>("Selfie.GetScreenOrientationListSubset")
        .Alias<GetTextureFormatListSubset>("Selfie.GetTextureFormatListSubset");
    // Begins a new chain on the same registry, so these entries join the ones above.
    types.Alias<GetRectListSubset>("Selfie.GetRectListSubset")
        .Alias<GetBoundsListSubset>("Selfie.GetBoundsListSubset")
        .Alias<GetKeyframeListSubset>("Selfie.GetKeyframeListSubset")
        .Alias<GetLayerMaskListSubset>("Selfie.GetLayerMaskListSubset")
        .Alias<GetRayListSubset>("Selfie.GetRayListSubset")
        .Alias<GetContactPointListSubset>("Selfie.GetContactPointListSubset")
        .Alias<GetContactPoint2DListSubset>("Selfie.GetContactPoint2DListSubset")
        .Alias<GetRaycastHitListSubset>("Selfie.GetRaycastHitListSubset")
        .Alias<GetRaycastHit2DListSubset>("Selfie.GetRaycastHit2DListSubset");
    // `SlottedAccessory::Slot` and `PoseWithCharacterMimic::AccessoryMimic` are nested types, each
    // listed just before its outer class.
    types.Add<SetAccessoryStateOnClick, SlottedAccessory::Slot, SlottedAccessory, MimicSlottedAccessory,
              SlottedAccessoryCollider, PlaceAccessoryOnWrenna, PoseWithCharacterMimic::AccessoryMimic,
              PoseWithCharacterMimic, RemoveAccessoryOnTouch, SlideWrennaOnscreen, WatchForHotspot,
              SetBaseTextureForDecorationState, SelectAlternateImage, ToggleShowAltermateImages, OutfitPiecesInfo,
              Hotspot>();
    types.Add<AudioFXControl, CharacterPopupDefaults, MoveCharacterPopupOnDrag, NivraColorPuffs, NivraColorPuffs_VFX,
              AttachProjectorToObject>();
    types.Add<ApplyParentForce, GravityMachine, RotationClamp, AttachLineRenderer, StretchCube, SlowRotator,
              GoldPileAnimator, KeepBoxCollider>();
    types.Add<RandomAnimationOffset, RandomAnimationDelay, GuiFix, ResizeSelfieButtonPanel, TextureAnimation,
              HideInSelfieMode, Holiday_PartyHatInteraction>();
    types.Add<MemeOptionCollection, MemeSceneOption, MemeScene, FaceSpot, BackgroundScene, MemeStateManager>();
}
